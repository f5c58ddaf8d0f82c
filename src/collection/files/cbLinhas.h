#pragma once
// The file boundary of remittance and return files: lines in memory, bytes
// on disk. Return lines stay single-byte (positions count bytes); remittance
// lines are UTF-8 and are written in Windows-1252.

#include <string>
#include <string_view>
#include <vector>

namespace cbArquivo {

// Splits on CR LF, LF or CR; a final line break does not open another line.
std::vector<std::string> DividirLinhas(std::string_view conteudo);

// The file's lines as bytes. False when the file does not exist.
bool LerLinhasArquivo(const std::string& nome, std::vector<std::string>& linhas);

// Writes every line followed by CR LF, whole or not at all: the bytes go to a
// temporary file in the same folder, which then replaces the target.
void GravarLinhasArquivo(const std::string& nome, const std::vector<std::string>& linhas);

} // namespace cbArquivo
