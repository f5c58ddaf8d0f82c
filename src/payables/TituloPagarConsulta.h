#pragma once
// The payable-title list query and the three statements of its update object.
namespace kavri {

// The titles with their display columns; the named passages are all active as
// written and switched before every open.
extern const char* const kSqlTituloPagar;
extern const char* const kSqlInsereTituloPagar;
extern const char* const kSqlAlteraTituloPagar;
extern const char* const kSqlExcluiTituloPagar;

}  // namespace kavri
