// Plays a lesson and writes what it shows into a folder; ./screens builds and runs this.
#include <png.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "platform/sdl/scaling.h"
#include "tests/support/play.h"

namespace {

constexpr int PictureWidth = 1280;
constexpr int PictureHeight = 960;

// A pause this long is a screen to read; an animation gets a picture whenever it has run so long.
constexpr Microseconds ReadingPause = 500'000;
constexpr Microseconds AnimationInterval = 2'000'000;

std::filesystem::path folder;
std::ofstream texts;
int count = 0;
// Only pixels are compared, so a change of the palette alone makes no new picture.
PagePixels lastWritten;
Microseconds sinceLastWritten = 0;
// Shared by all screens and by main, so each finding is told once in a run.
std::set<std::string> reported;

void WritePicture(const std::filesystem::path& file) {
  static const Scaling scaling = ScalingFor(PictureWidth, PictureHeight);
  std::vector<std::uint32_t> pixels(PictureWidth * PictureHeight);
  PaintScaled(scaling, *Machine.shown, Machine.palette, WholePage, {pixels.data(), PictureWidth});
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  image.width = PictureWidth;
  image.height = PictureHeight;
  image.format = PNG_FORMAT_BGRA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // A row stride of 0 tells libpng that the rows follow each other without gaps.
  if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
    // During a run Play catches this and returns the message as a fault, so main still reports it
    // and ends with 1.
    throw std::runtime_error(file.string() + ": " + image.message);
  }
}

void ReportNew(const std::set<std::string>& findings, const std::string& heading) {
  int shown = 0;
  for (const std::string& finding : findings) {
    if (!reported.insert(finding).second) continue;
    texts << "! " << finding << '\n';
    // The text file gets every new finding, the console only two for each call: five new ones
    // print two and "and 3 more".
    if (++shown <= 2) std::cout << heading << finding << '\n';
  }
  if (shown > 2) std::cout << heading << "and " << shown - 2 << " more\n";
}

void WriteScreen(const char* kind) {
  // The interval restarts even if the screen turns out to be unchanged and nothing is written.
  sinceLastWritten = 0;
  if (*Machine.shown == lastWritten) return;
  lastWritten = *Machine.shown;
  char name[32];
  std::snprintf(name, sizeof name, "%03d-%s.png", ++count, kind);
  WritePicture(folder / name);
  texts << "\n==== " << name << '\n';
  // Characters above 127 belong to the lesson's own character set, so a tilde keeps the text file
  // plain ASCII.
  for (const char character : ScreenText()) texts << (character & 0x80 ? '~' : character);
  texts << '\n';
  ReportNew(Noticed.faults, std::string(name) + ": FAULT: ");
  // Has to follow ScreenText, which adds the remarks on partly erased text while it reads.
  ReportNew(Noticed.remarks, std::string(name) + ": ");
}

void WatchDelay(Microseconds length) {
  // The picture is taken as the pause begins, when the screen to be read is already complete.
  if (length >= ReadingPause) return WriteScreen("pause");
  // Short delays add up: with steps of 50,000 microseconds, the fortieth reaches the interval and
  // writes a picture.
  if ((sinceLastWritten += length) >= AnimationInterval) WriteScreen("moving");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc == 4 ? argv[2] : "";
  // A seed is a whole non-negative int, written out in full: nothing is read past it or wrapped.
  int seed = -1;
  if (argc == 4) {
    const std::string_view text = argv[3];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size()) seed = -1;
  }
  // An unknown kind, or a wrong number of arguments, gives an empty Student, which the next test
  // turns into the usage message.
  const Student student = kind == "right"      ? RightStudent()
                          : kind == "mistaken" ? MistakenStudent(seed)
                          : kind == "random"   ? RandomStudent(seed, 1000)
                                               : Student();
  // A seed such as -3 parses without error, so it is refused here together with the -1 that marks
  // unreadable text.
  if (!student || seed < 0) {
    std::cerr << "usage: " << argv[0] << " FOLDER right|mistaken|random SEED\n";
    return 2;
  }
  folder = argv[1];
  std::filesystem::create_directories(folder);
  texts.open(folder / "text.txt");
  const std::vector<std::string> faults = Play(
      [&] {
        // The screen is written before the student chooses its keys, so the picture shows what the
        // keys reply to.
        WriteScreen("wait");
        return student();
      },
      {.seed = seed, .onSleep = WatchDelay});
  for (const std::string& fault : faults) {
    // Faults of drawing come back from Play although WriteScreen may have told them; what remains
    // is mostly about how the run ended.
    if (!reported.contains(fault)) std::cout << "FAULT: " << fault << '\n';
  }
  std::cout << count << " screens and text.txt are in " << folder.string() << '\n';
  // Remarks do not affect the exit code, but a text file that could not be written does, since
  // flush then leaves the stream in a failed state.
  return faults.empty() && texts.flush() ? 0 : 1;
}
