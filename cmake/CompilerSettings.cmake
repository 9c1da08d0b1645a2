# Settings for everything in a build folder, and `velturamic_warnings` for our own code. There is deliberately no
# -ffast-math and no -march: the module runs on any x86-64 processor and gives the same numbers on all of them.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

add_library(velturamic_warnings INTERFACE)

if(MSVC)
    target_compile_options(velturamic_warnings INTERFACE /W4 /WX /wd4324) # 4324: padding for alignment
else()
    target_compile_options(velturamic_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Woverloaded-virtual -Werror)

    # The binaries hold no path of the machine that built them, and none of the framework that they do not use.
    add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
    add_link_options(-Wl,--gc-sections)

    if(NOT WIN32)
        add_compile_options(-ffunction-sections -fdata-sections)
    endif()
endif()

set(VELTURAMIC_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=, or nothing")

if(VELTURAMIC_SANITIZERS)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -fno-omit-frame-pointer -DNDEBUG -D_GLIBCXX_ASSERTIONS")
    add_compile_options(-fsanitize=${VELTURAMIC_SANITIZERS})
    add_link_options(-fsanitize=${VELTURAMIC_SANITIZERS})
endif()
