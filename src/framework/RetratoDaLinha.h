#pragma once
// The values of a query's current row at one moment, to tell afterwards which
// columns a step wrote, what they held before and what it wrote.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "db/Query.h"

namespace kavri {

class RetratoDaLinha {
public:
    explicit RetratoDaLinha(const db::Query* linha);
    // Runs cada(field, before) for each column whose value now differs from the picture's.
    void Escritas(const std::function<void(const db::Field&, const db::Value&)>& cada) const;

private:
    const db::Query* linha_;
    std::vector<db::Value> valores_;
};

// A picture taken now; when this goes, cada(field, before) runs for each column written since, however the steps
// between ended (an abort or an error part-way has written before it).
class EscritasAteOFim {
public:
    using Cada = std::function<void(const db::Field&, const db::Value&)>;
    EscritasAteOFim(const db::Query* linha, Cada cada) : antes_(linha), cada_(std::move(cada)) {}
    ~EscritasAteOFim() { antes_.Escritas(cada_); }
    EscritasAteOFim(const EscritasAteOFim&) = delete;
    EscritasAteOFim& operator=(const EscritasAteOFim&) = delete;

private:
    RetratoDaLinha antes_;
    Cada cada_;
};

}  // namespace kavri
