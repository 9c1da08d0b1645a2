// JUCE includes <jpeglib.h> inside a namespace of its own and then looks for `boolean` there. On Windows libjpeg
// leaves that type to the system headers, which declare it globally, so it is brought into the namespace first.
using ::boolean;

#include_next <jpeglib.h>
