#include "platform/file_format.hpp"

#include "platform/text_survey.hpp"

namespace quillora {
namespace {

LineEnds usual_line_ends(Encoding encoding) {
  return encoding == Encoding::Utf8 ? LineEnds::Lf : LineEnds::CrLf;
}

// The line ends the file uses most; nothing when it has none.
std::optional<LineEnds> file_line_ends(const TextSurvey& survey) {
  std::size_t crlf = survey.crlf_ends(), lf = survey.lf_ends();
  if (crlf == 0 && lf == 0) return std::nullopt;
  return lf > crlf ? LineEnds::Lf : LineEnds::CrLf;
}

// A PC document: its soft breaks are marks at its line ends, or it is code
// page 437 text (not UTF-8) with CR LF line ends, or a block file.
DocumentForm form_of_file(Encoding encoding, const TextSurvey& survey) {
  bool pc_text = !survey.utf8() && file_line_ends(survey) == LineEnds::CrLf;
  bool marked = survey.soft_break_mark(encoding) || pc_text || survey.block_line_end();
  return marked ? DocumentForm::Marked : DocumentForm::Plain;
}

}  // namespace

FileFormat new_document_format(const FormatChoice& choice) {
  using Reading = FormatChoice::Reading;
  bool utf8 = choice.encoding == Reading::Utf8 ||
              (choice.encoding == Reading::Auto && choice.utf8_locale);
  Encoding encoding = utf8 ? Encoding::Utf8 : Encoding::Cp437;
  DocumentForm form = utf8 ? DocumentForm::Plain : DocumentForm::Marked;
  return {encoding, choice.line_ends.value_or(usual_line_ends(encoding)),
          choice.form.value_or(form)};
}

FileFormat file_format(const FormatChoice& choice, const TextSurvey& survey) {
  FileFormat format = new_document_format(choice);
  if (choice.encoding == FormatChoice::Reading::Cp437 || !survey.cp437_in_utf8()) {
    format.encoding = Encoding::Cp437;
  } else if (survey.beyond_ascii()) {
    format.encoding = Encoding::Utf8;
  }
  if (!choice.line_ends) {
    format.line_ends = file_line_ends(survey).value_or(usual_line_ends(format.encoding));
  }
  format.form = choice.form.value_or(form_of_file(format.encoding, survey));
  format.last_line_end = survey.ends_in_line_end();
  return format;
}

std::string format_name(FileFormat format) {
  std::string name = format.encoding == Encoding::Utf8 ? "UTF-8" : "CP437";
  name += format.line_ends == LineEnds::Lf ? ", LF" : ", CR LF";
  return name + (format.form == DocumentForm::Plain ? ", plain" : ", marked");
}

}  // namespace quillora
