/*
 * Both setters write DocumentName and given_file together, because document_file lets a valid
 * given_file win over the name.
 */
#include "store/document_name.hpp"

#include "platform/dos_path.hpp"

namespace quillora {

void set_document_name(Editor& ed, std::string_view dos_name) {
  ed.DocumentName.assign(dos_name);
  // Without this, document_file would still return an earlier given file.
  ed.given_file = HostPath{};
}

void set_given_name(Editor& ed, std::string_view host_name) {
  ed.DocumentName.assign(shown_end(host_to_dos(host_name), ShownNameLength));
  ed.given_file = ed.disk.resolve_given(host_name);
}

HostPath document_file(const Editor& ed) {
  if (ed.given_file.valid()) return ed.given_file;
  return ed.disk.resolve(ed.DocumentName.view());
}

}  // namespace quillora
