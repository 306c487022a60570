// Builds the program's Romanian Hunspell dictionary: the plain dictionary plus the words of the
// program's own texts that it does not know.
//
//   dictionary_supplement <plain.aff> <plain.dic> <words.txt> <out-dir> <name>
//
// Reads the words (one per line), checks each one with the plain dictionary, and writes into
// <out-dir>: <name>.aff (the plain affix rules), <name>.dic (the plain word list with the
// unknown words appended and its count raised) and <name>-supplement.txt (the appended words).
// It then checks every word again with the merged dictionary, prints both counts and fails
// when a word is still flagged.
#include <hunspell/hunspell.hxx>

#include <QString>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> readLines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> flaggedBy(Hunspell& dictionary, const std::vector<std::string>& words) {
  std::vector<std::string> flagged;
  for (const std::string& w : words)
    if (!dictionary.spell(w)) flagged.push_back(w);
  return flagged;
}

// The form a flagged word enters the dictionary in: a word written with a capital first letter
// only is entered in lower case, which the dictionary's case rules also accept capitalised and
// in capitals; any other word as it is written.
std::string entryFor(const std::string& word) {
  const QString w = QString::fromUtf8(word);
  if (w.size() < 2 || !w[0].isUpper() || w.mid(1) != w.mid(1).toLower()) return word;
  return (w.left(1).toLower() + w.mid(1)).toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s <plain.aff> <plain.dic> <words.txt> <out-dir> <name>\n", argv[0]);
    return 2;
  }
  const fs::path aff = argv[1], dic = argv[2], wordsFile = argv[3], outDir = argv[4];
  const std::string name = argv[5];
  std::vector<std::string> words;
  for (std::string& w : readLines(wordsFile))
    if (!w.empty()) words.push_back(std::move(w));

  Hunspell plain(aff.c_str(), dic.c_str());
  const std::vector<std::string> flagged = flaggedBy(plain, words);
  std::set<std::string> supplement;
  for (const std::string& w : flagged) supplement.insert(entryFor(w));

  std::vector<std::string> lines = readLines(dic);
  if (lines.empty()) {
    std::fprintf(stderr, "dictionary_supplement: %s is empty\n", dic.c_str());
    return 1;
  }
  const long plainCount = std::stol(lines.front());
  fs::create_directories(outDir);
  const fs::path mergedAff = outDir / (name + ".aff"), mergedDic = outDir / (name + ".dic");
  fs::copy_file(aff, mergedAff, fs::copy_options::overwrite_existing);
  {
    std::ofstream out(mergedDic, std::ios::binary | std::ios::trunc);
    out << plainCount + static_cast<long>(supplement.size()) << '\n';
    for (size_t i = 1; i < lines.size(); ++i) out << lines[i] << '\n';
    for (const std::string& w : supplement) out << w << '\n';
    std::ofstream list(outDir / (name + "-supplement.txt"), std::ios::binary | std::ios::trunc);
    for (const std::string& w : supplement) list << w << '\n';
  }

  Hunspell merged(mergedAff.c_str(), mergedDic.c_str());
  const std::vector<std::string> remaining = flaggedBy(merged, words);
  std::printf("spelling: %zu words in the program's texts, %zu flagged by the plain dictionary, "
              "%zu entries added, %zu still flagged\n",
              words.size(), flagged.size(), supplement.size(), remaining.size());
  for (const std::string& w : remaining) std::fprintf(stderr, "still flagged: %s\n", w.c_str());
  return remaining.empty() ? 0 : 1;
}
