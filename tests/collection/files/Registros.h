#pragma once
// Records for tests, written from the record layouts: a return record is a
// table of (position, value) put on a blank line; a remittance record is
// checked against a table that must cover the whole line.

#include "PastaArquivos.h"
#include "cbCobranca.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cbteste {

using Campos = std::vector<std::pair<std::size_t, std::string>>;

// A blank line of ATamanho bytes with each value at its 1-based position;
// fails the test on overlapping fields or a field past the end.
std::string Registro(std::size_t ATamanho, const Campos& ACampos);

// Checks that the fields follow each other from position 1 to the end of
// the line and that the line holds each value at its position.
void ConferirRegistro(const std::string& ALinha, const Campos& AEsperado);

// Runs ALer expecting it to refuse the file: with an ECobranca saying
// AMensagem or, when AMensagem is empty, with an EConversao.
void ConferirRecusa(const std::function<void()>& ALer, const std::string& AMensagem);

// A folder of its own under the system's temporary folder, removed at the end.
using PastaTemporaria = kavri::test::PastaArquivos;

// The lines as they stand on disk, each ended by CR LF.
void GravarBytes(const std::string& ANome, const std::vector<std::string>& ALinhas);
std::string LerBytes(const std::string& ANome);

// A date given as year, month and day.
TDateTime Dia(int AAno, int AMes, int ADia);

} // namespace cbteste
