#pragma once
// The OpenAL Soft mixer, playing to the sound device or rendering into memory (loopback).
#include <memory>

#include "platform/audio/audio_backend.h"

namespace rl {

// Null when no device opens (the reason is logged at debug level; the caller decides what to say).
std::unique_ptr<AudioBackend> MakeOpenALBackend();
std::unique_ptr<AudioBackend> MakeOpenALLoopbackBackend(int sampleRate);

}  // namespace rl
