#include "platform/file_format.hpp"

#include "platform/text_survey.hpp"

namespace quillora {
namespace {

LineEnds usual_line_ends(Encoding encoding) {
  return encoding == Encoding::Utf8 ? LineEnds::Lf : LineEnds::CrLf;
}

}  // namespace

FileFormat new_document_format(const FormatChoice& choice) {
  using Reading = FormatChoice::Reading;
  bool utf8 = choice.encoding == Reading::Utf8 ||
              (choice.encoding == Reading::Auto && choice.utf8_locale);
  Encoding encoding = utf8 ? Encoding::Utf8 : Encoding::Cp437;
  return {encoding, choice.line_ends.value_or(usual_line_ends(encoding))};
}

FileFormat file_format(const FormatChoice& choice, const TextSurvey& survey) {
  FileFormat format = new_document_format(choice);
  if (choice.encoding == FormatChoice::Reading::Cp437 || !survey.cp437_in_utf8()) {
    format.encoding = Encoding::Cp437;
  } else if (survey.beyond_ascii()) {
    format.encoding = Encoding::Utf8;
  }
  if (choice.line_ends) return format;
  std::size_t crlf = survey.crlf_ends(), lf = survey.lf_ends();
  if (crlf == 0 && lf == 0) {
    format.line_ends = usual_line_ends(format.encoding);
  } else {
    format.line_ends = lf > crlf ? LineEnds::Lf : LineEnds::CrLf;
  }
  return format;
}

std::string format_name(FileFormat format) {
  std::string name = format.encoding == Encoding::Utf8 ? "UTF-8" : "CP437";
  return name + (format.line_ends == LineEnds::Lf ? ", LF" : ", CR LF");
}

}  // namespace quillora
