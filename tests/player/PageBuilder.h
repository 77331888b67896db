#pragma once

#include <string>
#include <vector>

// Pages in the recorder's format, built line by line for the reader's cases.

// A post: its header line, a body line for each line (CP932 bytes), spacers.
inline std::string Post(long long number, const std::vector<std::string>& lines, int spacers) {
  std::string post = std::to_string(number) +
                     " : <a href=\"mailto:sage\">\x96\xBC\x96\xB3\x82\xB5\x82\xB3\x82\xF1</a> "
                     "03/02/11 04:24 ID:???"
                     "<br>\r\n";
  for (const std::string& line : lines) post += "\x81\x40\x81\x40\x81\x40" + line + "<br>\r\n";
  for (int i = 0; i < spacers; ++i) post += "<br>\r\n";
  return post;
}

// One document, as one Preview writes it.
inline std::string Document(const std::vector<std::string>& posts) {
  std::string page = "<html>\r\n<head>\r\n</head>\r\n<body>\r\n";
  for (const std::string& post : posts) page += post;
  return page + "</body>\r\n</html>\r\n";
}
