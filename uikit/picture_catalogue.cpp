#include "uikit/picture_catalogue.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace uikit {
namespace {

constexpr auto kGif = PictureFormat::kGif;

// Runs of numbers that share format, size and frame count. Sizes follow the controls that
// show them; a number whose size no control fixes gets a small panel of 64 x 32.
struct Run {
  int first, last;
  PictureFormat format;
  int width, height, frames;
};

constexpr Run kRuns[] = {
    // Card faces of the big set, jokers and the back, by card picture index.
    {3, 31, kGif, 86, 118, 1},
    {35, 47, kGif, 86, 118, 1},
    {51, 63, kGif, 86, 118, 1},
    // Tribute waiting banners (127, 128) and their spare.
    {126, 128, kGif, 178, 63, 1},
    // Button row of the big set: send is narrower.
    {150, 151, kGif, 50, 30, 1},
    {152, 169, kGif, 60, 30, 1},
    // Dialog buttons and the dialect button.
    {170, 174, kGif, 65, 30, 1},
    // Action buttons: play, hint, pass (and a spare pair).
    {176, 179, kGif, 60, 35, 1},
    {181, 182, kGif, 60, 35, 1},
    {184, 185, kGif, 60, 35, 1},
    {198, 198, kGif, 54, 54, 12},  // turn clock
    {201, 202, kGif, 25, 9, 1},    // chat arrows, big set
    {203, 204, kGif, 20, 8, 1},    // chat arrows, small set
    {240, 260, kGif, 85, 90, 1},   // avatars
    {280, 282, kGif, 70, 29, 1},   // ready marks
    {283, 300, kGif, 47, 23, 1},   // button row of the small set
    {301, 354, kGif, 67, 92, 1},   // card faces and jokers of the small set
    {400, 400, kGif, 50, 30, 1},   // pressed button row, big set
    {401, 413, kGif, 60, 30, 1},
    {420, 420, kGif, 39, 23, 1},  // pressed button row, small set
    {421, 429, kGif, 47, 23, 1},
    {516, 523, kGif, 47, 23, 1},
    {524, 525, kGif, 39, 23, 1},  // send of the small set
    {550, 564, kGif, 64, 32, 1},
    {570, 575, kGif, 64, 32, 1},
    {600, 601, kGif, 60, 30, 1},    // goods button
    {685, 686, kGif, 60, 35, 1},    // pay tribute
    {688, 689, kGif, 60, 35, 1},    // return tribute
    {700, 709, kGif, 43, 19, 1},    // sort buttons, small set
    {710, 719, kGif, 53, 23, 1},    // sort buttons, big set
    {720, 721, kGif, 43, 19, 1},    // straight-flush button, small set
    {722, 723, kGif, 53, 23, 1},    // straight-flush button, big set
    {730, 755, kGif, 54, 54, 1},    // countdown digits 0 to 25
    {801, 806, kGif, 118, 26, 1},   // finish and card-count badges
    {810, 810, kGif, 709, 190, 8},  // two consecutive triples
    {811, 811, kGif, 96, 128, 8},   // straight flush
    {812, 812, kGif, 200, 200, 8},  // bomb of four or five
    {813, 813, kGif, 480, 320, 8},  // bigger bombs and four jokers
    {842, 842, kGif, 64, 32, 1},
    {845, 847, kGif, 78, 67, 4},  // few-cards warning lamps
    {870, 873, kGif, 64, 32, 1},
    {876, 876, kGif, 244, 90, 1},  // bottom-right bar, small set
    {877, 878, kGif, 64, 32, 1},
    {890, 895, kGif, 64, 32, 1},
    {897, 904, kGif, 64, 32, 1},
    {910, 911, kGif, 100, 30, 1},  // exchange shop: buy VIP
    {912, 913, kGif, 223, 32, 1},  // VIP panel: buy VIP
    {914, 917, kGif, 95, 36, 1},   // tournament and ranking buttons
    {918, 919, kGif, 21, 21, 1},   // close button
    {920, 920, kGif, 85, 32, 1},   // tournament list title tab
    {921, 922, kGif, 324, 52, 1},  // tournament list row
    {923, 924, kGif, 620, 400, 1},  // tournament list and ranking panels
    {925, 925, kGif, 129, 102, 1},  // signed-up stamp
    {926, 927, kGif, 113, 33, 1},   // sign-up button
    {928, 933, kGif, 24, 24, 1},    // ranking page arrows
    {934, 939, kGif, 44, 22, 1},    // list page arrows
    {940, 941, kGif, 129, 102, 1},  // running and finished stamps
    {942, 942, kGif, 113, 33, 1},   // sign-up button pressed
    {943, 944, kGif, 21, 21, 1},    // goods window close
    {945, 947, kGif, 56, 24, 1},    // ranking refresh
    {948, 949, kGif, 90, 30, 1},    // jade exchange button
    {950, 953, kGif, 27, 36, 1},    // tournament list toggle
    {954, 954, kGif, 324, 166, 1},  // finished-session card over a list row
    {955, 959, kGif, 64, 32, 1},
    {960, 961, PictureFormat::kJpeg, 400, 300, 1},
    {962, 963, kGif, 28, 30, 1},    // bet rules button
    {964, 965, kGif, 90, 30, 1},    // big-prize list button
    {966, 971, kGif, 308, 292, 1},  // VIP level panels
    {972, 975, kGif, 50, 20, 1},    // goods window pages
    {976, 977, kGif, 24, 26, 1},    // cigarette button
    {978, 979, kGif, 64, 32, 1},
    {980, 983, kGif, 19, 19, 1},  // bet + and -
    {984, 986, kGif, 47, 25, 1},  // bet confirm
    {987, 987, kGif, 64, 32, 1},
    {988, 989, kGif, 80, 36, 1},  // buy
    {990, 991, kGif, 64, 32, 1},
    {992, 993, kGif, 24, 24, 1},  // emoticon button
    {994, 995, kGif, 64, 32, 1},
    {996, 997, kGif, 24, 24, 1},  // quick-phrase button
    {998, 999, kGif, 64, 32, 1},
    {1000, 1017, kGif, 85, 85, 6},  // emoticons
    {1018, 1023, kGif, 95, 63, 1},  // recharge buttons
    {1024, 1024, kGif, 64, 32, 1},
    {1025, 1025, PictureFormat::kPng, 38, 530, 1},     // lottery digits, 1 x 10
    {1026, 1026, PictureFormat::kPng, 603, 345, 1},    // lottery banner, 1 x 3
    {1027, 1027, PictureFormat::kPng, 1400, 1400, 1},  // task finished, 4 x 4
    {1028, 1028, PictureFormat::kPng, 22, 290, 1},     // jade digits, 1 x 10
    {1029, 1029, PictureFormat::kPng, 418, 83, 1},     // jade amount frame
    {1030, 1031, kGif, 100, 30, 1},                    // exchange link
    {1032, 1060, kGif, 41, 35, 1},                     // VIP badge frames
    {1061, 1071, kGif, 64, 32, 1},
    {1072, 1091, kGif, 84, 84, 1},   // exchange prizes
    {1092, 1099, kGif, 33, 20, 1},   // emoticon page buttons
    {1100, 1102, kGif, 132, 32, 1},  // exchange page bar
    {1103, 1108, kGif, 31, 31, 1},   // purchase panel buttons
    {1109, 1116, kGif, 65, 30, 1},   // switch and colour buttons
    {1117, 1118, kGif, 50, 20, 1},   // goods window exchange link
    {1120, 1123, kGif, 44, 30, 1},   // turn arrows
    {1124, 1125, kGif, 64, 32, 1},
};

std::vector<PictureEntry> Expand() {
  std::vector<PictureEntry> all;
  for (const Run& r : kRuns) {
    for (int n = r.first; n <= r.last; ++n) {
      all.push_back({static_cast<int16_t>(n), r.format, r.width, r.height, r.frames});
    }
  }
  return all;
}

const std::vector<PictureEntry>& Entries() {
  static const std::vector<PictureEntry> entries = Expand();
  return entries;
}

}  // namespace

std::span<const PictureEntry> PictureCatalogue() { return Entries(); }

const PictureEntry* FindPicture(int number) {
  const auto& all = Entries();
  auto it = std::lower_bound(all.begin(), all.end(), number,
                             [](const PictureEntry& e, int n) { return e.number < n; });
  return it != all.end() && it->number == number ? &*it : nullptr;
}

bool IsPictureResourceType(std::string_view typeName) {
  std::string_view want = kPictureResourceType;
  return std::equal(typeName.begin(), typeName.end(), want.begin(), want.end(), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == b;
  });
}

}  // namespace uikit
