#pragma once

// The files that are compiled into the module, as listed in catalogue.txt. A resource's name is its file name with
// every "." turned into "_", and a "2" added if that name is taken. The bytes are constant and may be read anywhere.

namespace velturamic::resources
{
/** Resource names and their file names, in catalogue order. */
extern const char* const namedResourceList[]; // NOLINT(modernize-avoid-c-arrays): the generator sets the length
extern const char* const originalFilenames[]; // NOLINT(modernize-avoid-c-arrays)
extern const int namedResourceListSize;

/** A resource's bytes and size, or null and 0. Only the name's hash is compared. */
const char* getNamedResource (const char* resourceName, int& sizeInBytes);

/** A resource's file name, or null. */
const char* getNamedResourceOriginalFilename (const char* resourceName);

// The resources that the code needs by name.
extern const char *const config_json, *const model_tape_json, *const noisenew_wav, *const noiseold_wav,
                                                                                       *const avenir_ttf;
extern const int config_jsonSize, model_tape_jsonSize, noisenew_wavSize, noiseold_wavSize, avenir_ttfSize;
} // namespace velturamic::resources
