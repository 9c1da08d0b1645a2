# Finds what the project stands on and offers it as three targets: `velturamic_juce` (the framework, compiled once
# for the module, the host, the tests and the benchmarks), `Eigen3::Eigen` and `nlohmann_json::nlohmann_json`.

if(CMAKE_CROSSCOMPILING)
    # JUCE is all sources, so the build machine's own copy serves the cross build too.
    file(GLOB nativeJuce /usr/lib/*/cmake/JUCE-7.0.5)
    set(JUCE_DIR "${nativeJuce}" CACHE PATH "The folder of JUCEConfig.cmake")
endif()

find_package(JUCE 7.0.5 CONFIG REQUIRED)
find_package(Eigen3 3.3 CONFIG REQUIRED)
find_package(nlohmann_json 3 CONFIG REQUIRED)

add_library(velturamic_juce STATIC)
target_link_libraries(velturamic_juce PRIVATE
    juce::juce_audio_devices juce::juce_audio_processors juce::juce_dsp juce::juce_opengl juce::juce_osc)
target_compile_definitions(velturamic_juce PRIVATE
    JUCE_ALSA=0 JUCE_DIRECTSOUND=0 JUCE_WASAPI=0
    JUCE_USE_FLAC=0 JUCE_USE_OGGVORBIS=0 JUCE_USE_WINDOWS_MEDIA_FORMAT=0
    JUCE_USE_CURL=0 JUCE_WEB_BROWSER=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    # For the host and the tests; the linker leaves what they bring out of the module.
    JUCE_PLUGINHOST_VST3=1 JUCE_MODAL_LOOPS_PERMITTED=1)

# Whoever links the framework sees its headers as it was compiled, without compiling its sources again.
target_compile_definitions(velturamic_juce INTERFACE $<TARGET_PROPERTY:velturamic_juce,COMPILE_DEFINITIONS>)
target_include_directories(velturamic_juce SYSTEM INTERFACE
    "${JUCE_MODULES_DIR}" "${JUCE_MODULES_DIR}/juce_audio_processors/format_types/VST3_SDK")

# Debian's JUCE comes without its bundled image libraries.
if(CMAKE_CROSSCOMPILING)
    set(imageLibraries "${CMAKE_BINARY_DIR}/image-libraries")

    if(NOT EXISTS "${imageLibraries}/prefix/complete")
        message(STATUS "Cross-building libpng and libjpeg from Debian's sources")
        execute_process(
            COMMAND "${CMAKE_CURRENT_LIST_DIR}/build-image-libraries" "${imageLibraries}" "${CMAKE_TOOLCHAIN_FILE}"
            OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE failed)

        if(failed)
            message(FATAL_ERROR "Building libpng and libjpeg failed:\n${log}")
        endif()
    endif()

    target_include_directories(velturamic_juce SYSTEM PRIVATE
        "${CMAKE_CURRENT_LIST_DIR}/mingw-include" "${imageLibraries}/prefix/include")
    target_link_libraries(velturamic_juce PRIVATE
        "${imageLibraries}/prefix/lib/libpng16.a" "${imageLibraries}/prefix/lib/libjpeg.a" z)

    # The package points at /usr/include, which would put Linux's C library in front of MinGW's.
    file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/json-include")
    file(CREATE_LINK /usr/include/nlohmann "${CMAKE_BINARY_DIR}/json-include/nlohmann" SYMBOLIC)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_BINARY_DIR}/json-include")
elseif(NOT WIN32)
    find_package(PNG REQUIRED)
    find_package(JPEG REQUIRED)
    target_link_libraries(velturamic_juce PRIVATE PNG::PNG JPEG::JPEG)
endif()
