/*
 * Copies every column value of the query's current row when built, then compares the live fields
 * with that copy and reports each changed column with its earlier value. An inactive or null query
 * gives an empty copy and no reports.
 */
#include "RetratoDaLinha.h"

namespace kavri {

RetratoDaLinha::RetratoDaLinha(const db::Query* linha) : linha_(linha) {
    if (!linha_ || !linha_->Active()) return;
    for (int i = 0; i < linha_->FieldCount(); ++i) valores_.push_back(linha_->FieldAt(i).AsValue());
}

void RetratoDaLinha::Escritas(const std::function<void(const db::Field&, const db::Value&)>& cada) const {
    if (!linha_ || !linha_->Active()) return;
    // Bounded by both the live field count and the copy's size, so columns beyond the copy are
    // never compared.
    for (int i = 0; i < linha_->FieldCount() && std::size_t(i) < valores_.size(); ++i) {
        const db::Field& f = linha_->FieldAt(i);
        if (!db::SameValue(f.AsValue(), valores_[std::size_t(i)])) cada(f, valores_[std::size_t(i)]);
    }
}

}  // namespace kavri
