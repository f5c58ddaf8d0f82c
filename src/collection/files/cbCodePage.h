#pragma once
// Bank files are Windows-1252; the model's texts are UTF-8. These
// functions are the only crossing between them.

#include <string>
#include <string_view>

namespace cbArquivo {

std::string Cp1252ParaUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string Utf8ParaCp1252(std::string_view texto);
// The same, appended to out: a file's lines go into one buffer.
void AcrescentarCp1252(std::string& out, std::string_view texto);
// Bytes below 0x80 only: the same text in either encoding.
bool SoAscii(std::string_view s);

} // namespace cbArquivo
