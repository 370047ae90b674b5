// Makes the sounds beside the program: the voice clips of every dialect and sex (speech from
// espeak-ng), the clicks, effects and music loop (sox), all mono 16-bit PCM WAV, plus the
// program's chat.ini in GBK, whose phrases the phrase clips speak.
// Usage: sound_assets [--check] <program folder> <chat.ini source, UTF-8> <voice lines source>
// Deterministic: the same sources give the same bytes. Jobs run in parallel. With --check only
// the files that are missing or not whole are made, so a build can put back what was lost.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "social/phrases.h"
#include "social/sound_files.h"
#include "social/voices.h"
#include "uikit/gbk.h"
#include "uikit/program_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Command = std::vector<std::string>;

// One output file: a command that writes the raw sound to `raw`, then sox turns it into the
// final format at the given peak level (dB below full scale).
struct Job {
  std::string out;
  Command make;
  double peakDb = -1;
};

const std::string kRaw = "@raw";  // replaced by the job's temporary file

bool Run(const Command& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) {
    std::fprintf(stderr, "sound_assets: cannot run %s\n", argv[0]);
    return false;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "sound_assets: %s failed\n", argv[0]);
    return false;
  }
  return true;
}

bool RunJob(const Job& job) {
  const std::string raw = job.out + ".raw.wav", part = job.out + ".part";
  Command make = job.make;
  std::replace(make.begin(), make.end(), kRaw, raw);
  // -R: repeatable (fixed seeds, no time stamps); -D: no dither.
  const Command finish = {
      "sox", "-V1", "-R",    raw,  "-D",  "-b", "16",   "-c",
      "1",   "-r",  "22050", "-t", "wav", part, "norm", std::to_string(job.peakDb)};
  const bool ok = Run(make) && Run(finish);
  std::error_code ec;
  fs::remove(raw, ec);
  if (ok) fs::rename(part, job.out, ec);
  return ok && !ec;
}

bool RunAll(const std::vector<Job>& jobs) {
  const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      for (size_t i = next++; i < jobs.size() && ok; i = next++) {
        if (!RunJob(jobs[i])) ok = false;
      }
    });
  }
  for (auto& t : pool) t.join();
  return ok;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Keeps the file's time stamp when its content is unchanged.
bool WriteIfChanged(const std::string& path, const std::string& bytes) {
  if (fs::exists(path) && ReadFile(path) == bytes) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

uint32_t Le(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
  return v;
}

// True for a whole sound file as the jobs make it: a RIFF header that counts the file's size,
// a PCM format of one 16-bit channel, and data that fits the file. Reads only the header.
bool IsWholeSound(const std::string& path) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  if (ec || size < 44) return false;
  std::string head(static_cast<size_t>(std::min<uintmax_t>(size, 4096)), '\0');
  std::ifstream in(path, std::ios::binary);
  if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return false;
  if (head.compare(0, 4, "RIFF") || head.compare(8, 4, "WAVE") || Le(head, 4, 4) + 8ull != size)
    return false;
  bool pcm = false;
  for (size_t at = 12; at + 8 <= head.size();) {
    const uint32_t n = Le(head, at + 4, 4);
    if (!head.compare(at, 4, "fmt ")) {
      if (at + 24 > head.size()) return false;
      pcm = Le(head, at + 8, 2) == 1 && Le(head, at + 10, 2) == 1 && Le(head, at + 22, 2) == 16;
    } else if (!head.compare(at, 4, "data")) {
      return pcm && n > 0 && at + 8 + n <= size;
    }
    at += 8 + size_t{n} + (n & 1);
  }
  return false;
}

// Voice lines: clip code (or p<n> for phrase n) -> text per dialect 1 to 3.
using Lines = std::map<std::string, std::array<std::string, 3>>;

Lines ReadLines(const std::string& path) {
  Lines lines;
  std::istringstream in(ReadFile(path));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cols;
    std::istringstream fields(line);
    for (std::string f; std::getline(fields, f, '\t');) cols.push_back(f);
    if (cols.size() == 4) lines[cols[0]] = {cols[1], cols[2], cols[3]};
  }
  return lines;
}

// A synthesised sound: sox from nothing through the given chains of effects, joined in time.
Command Synth(std::initializer_list<std::string> chains) {
  Command c = {"sox", "-V1", "-R", "-n", "-b", "16", "-c", "1", "-r", "22050", kRaw};
  bool first = true;
  for (const std::string& chain : chains) {
    if (!first) c.push_back(":");
    first = false;
    std::istringstream words(chain);
    for (std::string w; words >> w;) c.push_back(w);
  }
  return c;
}

// A flick of a card: a short burst of high noise.
std::string Flick(double seconds) {
  const std::string s = std::to_string(seconds);
  return "synth " + s + " pinknoise vol 0.5 highpass 1800 fade 0 " + s + " " +
         std::to_string(seconds * 0.85);
}

// The music loop: a plucked pentatonic tune over a bass note every half bar; it ends where
// it begins, so the loop joins without a gap.
Command Music() {
  const char* tune[4][8] = {{"E4", "G4", "A4", "G4", "E4", "D4", "C4", "D4"},
                            {"E4", "G4", "A4", "C5", "A4", "G4", "E4", "G4"},
                            {"A4", "G4", "E4", "D4", "E4", "G4", "A4", "G4"},
                            {"E4", "D4", "C4", "D4", "E4", "D4", "C4", "C4"}};
  const char* bass[4] = {"C3", "A2", "F2", "G2"};
  Command c = {"sox", "-V1", "-R", "-n", "-b", "16", "-c", "1", "-r", "22050", kRaw};
  for (int bar = 0; bar < 4; ++bar) {
    for (int n = 0; n < 8; ++n) {
      if (bar || n) c.push_back(":");
      for (const char* w : {"synth", "0.3", "pluck", tune[bar][n]}) c.push_back(w);
      if (n % 4 == 0) {
        for (const char* w : {"pluck", bass[bar], "remix", "-"}) c.push_back(w);
      }
      for (const char* w : {"vol", "0.45"}) c.push_back(w);
    }
  }
  return c;
}

void AddEffects(std::vector<Job>& jobs, const std::string& program) {
  using namespace social;
  auto file = [&](std::string_view folder, std::string_view name) {
    return uikit::ProgramPath(program, std::string(folder) + std::string(name));
  };
  jobs.push_back({file(kMusicFolder, kMusicFile), Music(), -4});
  jobs.push_back(
      {file(kMusicFolder, kTickFile), Synth({"synth 0.08 sine 1200 fade 0 0.08 0.07"}), -6});
  jobs.push_back({file(kClickFolder, kDealClick), Synth({Flick(0.07)}), -4});
  jobs.push_back(
      {file(kClickFolder, kRaiseClick), Synth({"synth 0.025 square 2000 fade 0 0.025 0.02"}), -8});
  jobs.push_back(
      {file(kClickFolder, kLowerClick), Synth({"synth 0.025 square 1400 fade 0 0.025 0.02"}), -8});
  jobs.push_back(
      {file(kClickFolder, kHintClick),
       Synth({"synth 0.04 sine 2600 fade 0 0.04 0.03", "synth 0.06 sine 3300 fade 0 0.06 0.05"}),
       -6});
  // The start of a hand: a riffle of the deck.
  const std::string flick = Flick(0.035) + " pad 0 0.025";
  jobs.push_back({file(kGameFolder, kStartFile),
                  Synth({flick, flick, flick, flick, flick, flick, flick, flick}), -4});
  // The few-cards warning: an alarm of two alternating tones.
  const std::string hi = "synth 0.22 square 880 fade 0 0.22 0.02 pad 0 0.03";
  const std::string lo = "synth 0.22 square 660 fade 0 0.22 0.02 pad 0 0.03";
  jobs.push_back({file(kGameFolder, kWarningFile), Synth({hi, lo, hi, lo, hi, lo}), -6});
}

// The espeak-ng voice of a dialect digit and the variant of a sex byte.
std::string Voice(int dialect, int sex) {
  static const char* languages[] = {"", "cmn-latn-pinyin", "yue", "hak"};
  static const char* variants[] = {"f3", "m3", "f4"};
  return std::string(languages[dialect]) + "+" + variants[sex];
}

bool AddVoices(std::vector<Job>& jobs, const std::string& program, const Lines& lines,
               const std::vector<std::string>& phrases) {
  using namespace social;
  // Every clip the client asks for, with its line: plays, passes, then the phrases.
  std::vector<std::pair<Clip, std::string>> clips;
  std::set<std::string> seen;
  auto add = [&](const Clip& clip, const std::string& key) {
    if (seen.insert(clip.code()).second) clips.emplace_back(clip, key);
  };
  for (int type = 0; type < 256; ++type) {
    if (auto clip = PlayClip(type)) add(*clip, clip->code());
  }
  for (double f : {0.0, 0.1, 0.2}) add(PassClip(f), PassClip(f).code());
  for (size_t n = 1; n <= phrases.size(); ++n) {
    for (bool own : {false, true})
      add(PhraseClip(static_cast<int>(n), own), "p" + std::to_string(n));
  }
  const std::string folder = uikit::ProgramPath(program, std::string(kGameFolder));
  for (const auto& [clip, key] : clips) {
    auto it = lines.find(key);
    if (it == lines.end()) {
      std::fprintf(stderr, "sound_assets: no voice line for %s\n", key.c_str());
      return false;
    }
    for (int dialect = 1; dialect <= 3; ++dialect) {
      std::string text = it->second[dialect - 1];
      if (text == "-" && key[0] == 'p') text = phrases[std::stoul(key.substr(1)) - 1];
      for (int sex = 0; sex <= 2; ++sex) {
        const std::string dialectText = std::to_string(dialect);
        const VoiceDetail detail{dialectText, static_cast<uint8_t>(sex)};
        jobs.push_back({folder + VoiceFile(detail, clip),
                        {"espeak-ng", "-v", Voice(dialect, sex), "-s", "150", "-w", kRaw, text},
                        -1});
      }
    }
  }
  return true;
}

// Writes chat.ini in GBK into the program folder and returns its phrases, read back as the
// client reads them.
bool WriteChatIni(const std::string& program, const std::string& source,
                  std::vector<std::string>& phrases) {
  const std::string path = uikit::ProgramPath(program, "chat.ini");
  if (!WriteIfChanged(path, uikit::ToGbk(ReadFile(source)))) return false;
  phrases = social::LoadPhrases(path);
  if (phrases.size() > 20) {
    std::fprintf(stderr, "sound_assets: chat.ini holds %zu phrases; at most 20\n", phrases.size());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc > 1 && std::string_view(argv[1]) == "--check";
  argc -= check;
  argv += check;
  if (argc != 4) {
    std::fprintf(stderr,
                 "usage: sound_assets [--check] <program folder> <chat.ini> <voice lines>\n");
    return 2;
  }
  const std::string program = argv[1];
  std::error_code ec;
  fs::create_directories(program, ec);
  for (std::string_view folder :
       {social::kMusicFolder, social::kClickFolder, social::kGameFolder}) {
    fs::create_directories(uikit::ProgramPath(program, folder), ec);
  }
  std::vector<std::string> phrases;
  if (!WriteChatIni(program, argv[2], phrases)) return 1;
  std::vector<Job> jobs;
  AddEffects(jobs, program);
  if (!AddVoices(jobs, program, ReadLines(argv[3]), phrases)) return 1;
  if (check) std::erase_if(jobs, [](const Job& job) { return IsWholeSound(job.out); });
  return RunAll(jobs) ? 0 : 1;
}
