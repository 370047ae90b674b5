#pragma once
// The sound files the client plays and the shared folders beside the program that hold them.
#include <string_view>

#include "social/state.h"

namespace social {

// The folders, relative to the program's folder.
inline constexpr std::string_view kMusicFolder = "../common/music/";
inline constexpr std::string_view kClickFolder = "../common/pk/";
inline constexpr std::string_view kGameFolder = "../common/pelovan/";

// Music folder.
inline constexpr std::string_view kMusicFile = "majiang.wav";  // SoundFiles(1), looping
inline constexpr std::string_view kTickFile = "tishi.wav";     // SoundFiles(6)
// Click folder (pkSoundPath).
inline constexpr std::string_view kDealClick = "sys010.wav";
inline constexpr std::string_view kRaiseClick = "sys020.wav";
inline constexpr std::string_view kLowerClick = "sys030.wav";
inline constexpr std::string_view kHintClick = "sys110.wav";
// Game folder (gameSoundPath), besides the voices.
inline constexpr std::string_view kStartFile = "start.wav";
inline constexpr std::string_view kWarningFile = "baojing.wav";

inline constexpr int kMusicEntry = 1;  // SoundFiles(1)
inline constexpr int kTickEntry = 6;   // SoundFiles(6)

// Fills SoundFiles(1), SoundFiles(6), gameSoundPath and pkSoundPath from the program's folder.
void InitSoundFiles(State& state, std::string_view programFolder);

}  // namespace social
