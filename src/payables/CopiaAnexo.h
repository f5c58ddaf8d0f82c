#pragma once
// Copies of stored attachments, written to be opened with the program the
// desktop associates with them. Every copy goes into one private folder
// (0700, under the system's temporary folder) that lives while the library
// is loaded and is removed at its release; a copy is 0600, written whole
// and in place of one of the same name, and its name can never leave the folder.
#include <QString>

#include "db/Value.h"

namespace kavri {

// The name a stored attachment name is written under: its last path component, the extension kept and the
// rest cleaned of the characters a file name must not hold; "_" when nothing usable is left.
QString NomeCopiaAnexo(const QString& nomeArmazenado);
// Writes the content and returns the copy's path; raises when the folder or the file cannot be written.
QString GravaCopiaAnexo(const QString& nomeArmazenado, const db::Bytes& conteudo);
// Writes the copy and hands it to the associated program; a program that could not be started is reported.
void AbreCopiaAnexo(const QString& nomeArmazenado, const db::Bytes& conteudo);
// The folder, created at first use; empty before.
QString PastaCopiasAnexos();
// Removes the folder and every copy in it (the library's release).
void LiberaPastaCopiasAnexos();

}  // namespace kavri
