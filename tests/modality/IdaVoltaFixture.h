#pragma once
// The modality window over the demo's rows, for the round trips: title 900 of
// the demo's supplier 201 (payee account 341/1234-5/98765-0, a company, PIX
// e-mail key), the bank pages with the list each picks its kinds from, and
// what the clerk does and what is stored, read as he and the host see it.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include <map>

#include "ModalidadeFixture.h"
#include "TestDb.h"
#include "TiposDasPaginas.h"
#include "db/Value.h"

namespace kavri::test {

inline const QString kDadosAlterados = QStringLiteral("Dados alterados. Deseja gravar o registro?");

// A bank page and the list its kinds are picked from.
struct PaginaDeTipos {
    int banco;
    const char* leiaute;
    const char* lista;
};

inline constexpr PaginaDeTipos kPaginas[] = {
    {1, "CNAB 240", "dbFormaLancamento"},           {33, "CNAB 240", "dbFormaLancamentoSantander"},
    {41, "CNAB 240", "cmbBanrisulModalidade"},       {237, "PAGFOR", "DBComboBox1"},
    {237, "CNAB 240", "DBCBFormaLancamentoBradesco"}, {341, "CNAB 240", "dbFormaLancamentoItau"},
    {356, "CNAB 240", "dbFormaLancamentoReal"},      {399, "CNAB 240", "DBComboBox2"},
    {409, "CNAB 240", "dbFormaLancamentoUnb"},       {422, "CNAB 240", "cmbSafraModalidade"},
    {637, "CNAB 240", "cmbSofisaModalidade"},        {745, "CNAB 240", "dbFormaLancamentoCtb"},
    {756, "CNAB 240", "DBLkC_ModalidadeSicoob"}};

// The page's name in a case's name: its bank and layout.
inline std::string NomeDaPagina(const PaginaDeTipos& p) {
    std::string leiaute = p.leiaute;
    std::erase(leiaute, ' ');
    return "Banco" + std::to_string(p.banco) + "_" + leiaute;
}

// A page's kinds are gone through in two cases, those at even and those at odd places of its list, so that no case
// runs long on the longest lists.
struct ParteDaPagina {
    PaginaDeTipos pagina;
    int parte;  // 0 even places, 1 odd
};
inline std::vector<ParteDaPagina> PartesDasPaginas() {
    std::vector<ParteDaPagina> r;
    for (const PaginaDeTipos& p : kPaginas)
        for (int parte : {0, 1}) r.push_back({p, parte});
    return r;
}
inline std::string NomeDaParte(const ParteDaPagina& p) {
    return NomeDaPagina(p.pagina) + (p.parte == 0 ? "_Pares" : "_Impares");
}

inline constexpr int kTitulo = 900;

// A published Banco do Brasil slip's bar code.
inline const QString kCodigoBoleto = QStringLiteral("00193373700000001000500940144816060680935031");

// The payee account's columns.
inline constexpr const char* kConta[] = {"codigo_banco_fornecedor", "codigo_agencia_fornecedor",
                                         "digito_agencia_fornecedor", "conta_corrente_fornecedor",
                                         "digito_conta_fornecedor"};

// Whether the show of a stored row of the page's kind runs its slip payee bank's exit, which gives a row without a
// bar-code type the bank's default: the slip kinds of the newer pages, the older Bradesco page's other banks' slips
// and the HSBC page's slips.
inline bool MostraOTipoDoBanco(int banco, const std::string& leiaute, const std::string& codigo) {
    const auto em = [&codigo](std::initializer_list<const char*> codigos) {
        for (const char* c : codigos)
            if (codigo == c) return true;
        return false;
    };
    switch (banco) {
        case 41: return em({"20", "30", "31"});
        case 422: return em({"CAB", "COB"});
        case 637:
        case 756: return em({"30", "31"});
        case 237: return leiaute != "CNAB 240" && codigo == "31";
        case 399: return em({"30", "31"});
        default: return false;
    }
}

// The payee account a pick of the kind `codigo` on the page leaves on a stored row, from the one the row showed, and
// the payee's person type where `conta` holds it: the paying bank's exit as the clerk leaves the window's first
// field puts `bancoPadrao` back, then come the pick's writes as the page's table gives them.
inline std::map<std::string, std::string> ContaDepoisDaEscolha(const PaginaDeTipos& p, const std::string& codigo,
                                                               std::map<std::string, std::string> conta,
                                                               const std::string& bancoPadrao, const DoHost& host) {
    Linha linha = conta;
    linha["codigo_banco_fornecedor"] = bancoPadrao;
    std::set<std::string> escritas;
    Simulacao(linha, false, host, escritas).escolhe(RegrasDe(p.banco, p.leiaute), codigo);
    for (auto& [coluna, valor] : conta) valor = linha.at(coluna);
    return conta;
}

// Whether a stored value reads as the text an edit shows: the same text, or nothing in an empty masked edit, or the
// same date, time or number as the edit writes it.
inline bool ComoNaEdit(const std::string& gravado, const std::string& mostrado) {
    const QString g = gravado == "<null>" ? QString() : QString::fromStdString(gravado).trimmed();
    QString t = QString::fromStdString(mostrado).trimmed();
    if (g == t) return true;
    if (g.isEmpty()) return QString(t).remove(QRegularExpression(QStringLiteral("[\\s/:._-]"))).isEmpty();
    if (const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy")); d.isValid())
        return d.toString(Qt::ISODate) == g.left(10);
    if (QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(t).hasMatch()) return g.startsWith(t);
    bool numeroMostrado = false, numeroGravado = false;
    const double m = t.remove('.').replace(',', '.').toDouble(&numeroMostrado);
    const double n = g.toDouble(&numeroGravado);
    return numeroMostrado && numeroGravado && std::abs(m - n) < 0.005;
}

class IdaVolta : public ModalidadeFixture {
protected:
    void SetUp() override { SetUpDemoComTitulo("IDA-VOLTA"); }

    // A new row as the title-detail window gives it, with the amount still to cover.
    void abreTitulo() {
        abre(kTitulo);
        db::Query& q = origem->Q_Titulo_Modalidade();
        const auto antes = q.AfterInsert;
        q.AfterInsert = [antes](db::Query& m) {
            antes(m);
            m.FieldByName("VALOR").SetAsInteger(100);
        };
    }

    // The page's bank given its layout, a new row of the title opened, and the kinds the page offers read from its
    // list once the bank is in; the blank last item of the HSBC list is no kind.
    QStringList legendasDa(const PaginaDeTipos& p) {
        hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = '" + std::string(p.leiaute) +
                 "' WHERE codigo_banco = " + std::to_string(p.banco));
        abreTitulo();
        QStringList legendas;
        novo([&] {
            digitaBanco(p.banco);
            auto* lista = janela->findChild<QComboBox*>(QString::fromLatin1(p.lista));
            for (int i = 0; i < lista->count(); ++i)
                if (!lista->itemText(i).trimmed().isEmpty()) legendas << lista->itemText(i);
        });
        return legendas;
    }

    // The paying bank typed in the window's first field and left with Tab.
    void digitaBanco(int banco) {
        janela->DBEdit2->setFocus();
        QTest::keyClicks(janela->DBEdit2, QString::number(banco));
        QTest::keyClick(janela->DBEdit2, Qt::Key_Tab);
    }

    // Every stored column of the row, by name.
    std::map<std::string, std::string> gravada(const std::string& id) {
        const std::string texto = committedValue(
            "SELECT string_agg(key || '=' || coalesce(value, '<null>'), chr(31) ORDER BY key)"
            "  FROM kavri_fin.titulo_pagar_modalidade m, json_each_text(row_to_json(m))"
            " WHERE m.id_titulo_pagar_modalidade = " + id);
        std::map<std::string, std::string> colunas;
        for (const QString& par : QString::fromStdString(texto).split(QChar(31))) {
            const qsizetype igual = par.indexOf('=');
            colunas[par.left(igual).toStdString()] = par.mid(igual + 1).toStdString();
        }
        return colunas;
    }

    // Every stored column of the row read through the library's own layer, as the window's fields read theirs.
    std::map<std::string, std::string> armazenada(const std::string& id) {
        db::Query q{"Data_Base"};
        q.SQL().SetText("SELECT * FROM kavri_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = " + id);
        q.Open();
        std::map<std::string, std::string> r;
        for (int i = 0; i < q.FieldCount(); ++i) {
            const db::Field& f = q.FieldAt(i);
            r[QString::fromStdString(f.FieldName()).toLower().toStdString()] = f.IsNull() ? "<null>" : f.AsString();
        }
        return r;
    }

    // The row's columns as the window holds them, by the stored column's name; "<null>" for an empty one.
    std::map<std::string, std::string> mostrada() {
        std::map<std::string, std::string> r;
        db::Query& q = origem->Q_Titulo_Modalidade();
        for (int i = 0; i < q.FieldCount(); ++i) {
            const db::Field& f = q.FieldAt(i);
            if (f.Kind() != db::FieldKind::Data) continue;
            QString nome = QString::fromStdString(f.FieldName()).toLower();
            r[nome.toStdString()] = f.IsNull() ? "<null>" : f.AsString();
        }
        return r;
    }

    // What the rows of the title show from its supplier where they hold none of their own, by the stored column's
    // name: the supplier's register, else its entity's first active account, as the host has them.
    // Read once a title: the register does not change under a test.
    const std::map<std::string, std::string>& doFornecedor(double titulo) {
        if (const auto lido = fornecedores_.find(titulo); lido != fornecedores_.end()) return lido->second;
        const std::string texto = hostValue(
            "SELECT concat_ws(chr(31), coalesce(f.codigo_banco::text, c.codigo_banco::text, '<null>'),"
            " coalesce(f.codigo_agencia::text, c.agencia, '<null>'), coalesce(f.digito_agencia, c.digito_agencia, '<null>'),"
            " coalesce(f.conta_corrente_fornecedor::text, c.conta, '<null>'),"
            " coalesce(f.digito_conta_corrente, c.digito_conta, '<null>'), coalesce(f.tipo_pessoa, '<null>'),"
            " coalesce(f.tipo_chave, '<null>'), coalesce(f.chave_pix, '<null>'))"
            "  FROM kavri_fin.titulo_pagar t JOIN kavri_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor"
            "  LEFT JOIN LATERAL (SELECT * FROM kavri_fin.conta_corrente_entidade e WHERE e.id_entidade = f.id_entidade"
            "   AND e.ativa = 1 ORDER BY e.id_conta_corrente_entidade LIMIT 1) c ON true"
            " WHERE t.sequencial_titulo_pagar = " + std::to_string(titulo));
        const QStringList valores = QString::fromStdString(texto).split(QChar(31));
        const char* colunas[] = {"codigo_banco_fornecedor", "codigo_agencia_fornecedor", "digito_agencia_fornecedor",
                                 "conta_corrente_fornecedor", "digito_conta_fornecedor", "tipo_pessoa_favorecido",
                                 "tipo_chave", "chave_pix"};
        std::map<std::string, std::string>& r = fornecedores_[titulo];
        for (int i = 0; i < int(std::size(colunas)); ++i) r[colunas[i]] = valores.value(i).toStdString();
        return r;
    }

    // The payee bank's default bar-code type, as the host's table of types gives it; "<null>" where it has none.
    std::string tipoPadraoDe(const std::string& banco) {
        if (banco == "<null>" || banco.empty()) return "<null>";
        return hostValue("SELECT coalesce(min(id_tipo_codbar)::text, '<null>') FROM kavri_fin.tipo_codbar"
                         " WHERE codigo_banco = " + banco + " AND codigo_barra_padrao = 1");
    }

    // The kind the host's list of the page stores for the caption.
    std::string codigoDaTabela(const PaginaDeTipos& p, const QString& legenda) {
        return hostValue("SELECT modalidade_pagamento FROM kavri_fin.modalidade_pagto_banco WHERE codigo_banco = " +
                         std::to_string(p.banco) + " AND descricao_modalidade = '" + legenda.toStdString() + "'");
    }
    // The code of the kind of that caption: the table's on a fixed list, the host's on the others; empty for a
    // caption that is no kind of the page.
    std::string codigoDaLegenda(const PaginaDeTipos& p, const QString& legenda) {
        const RegrasDaPagina& regras = RegrasDe(p.banco, p.leiaute);
        if (regras.tipos.empty()) return codigoDaTabela(p, legenda);
        const TipoDaLista* tipo = TipoDaLegenda(regras, legenda.toStdString());
        return tipo && tipo->codigo ? tipo->codigo : "";
    }

    // What the host gives the rule's values taken from it, for a row of the title: the supplier's PIX key and key
    // type, and as the payee bank the Santander look-up finds, `banco` (the saved row's), else the supplier's.
    DoHost doHost(double titulo, const std::string& banco) {
        const auto& f = doFornecedor(titulo);
        return {f, banco != "<null>" ? banco : f.at("codigo_banco_fornecedor")};
    }

    // What "Grava" stores of a stored row nobody changed, from what the row held (`antes`), what its supplier gives a
    // column it holds none of, and what the show writes for the row's page and kind: a payee column the kind's pick
    // clears stays empty where the row holds none, as the pick left it.
    std::map<std::string, std::string> gravadaSemMudar(const std::map<std::string, std::string>& antes,
                                                       const std::string& leiaute) {
        std::map<std::string, std::string> r = antes;
        const double titulo = std::stod(antes.at("sequencial_titulo_pagar"));
        for (const auto& [coluna, valor] : doFornecedor(titulo))
            if (r.at(coluna) == "<null>") r[coluna] = valor;
        const int banco = antes.at("codigo_banco_modalidade") == "<null>" ? 0 : std::stoi(antes.at("codigo_banco_modalidade"));
        const std::string codigo = antes.at("modalidade_pagamento");
        const RegrasDaPagina& regras = RegrasDe(banco, leiaute);
        for (const std::string& coluna : LimpasDaEscolha(regras, codigo))
            if (antes.at(coluna) == "<null>") r[coluna] = "<null>";
        std::set<std::string> escritas;
        const DoHost host = doHost(titulo, antes.at("codigo_banco_fornecedor"));
        Simulacao(r, false, host, escritas).mostra(regras, codigo);
        std::erase_if(r, [&antes](const auto& c) { return !antes.count(c.first); });
        if (r.at("id_tipo_codbar") == "<null>" && MostraOTipoDoBanco(banco, leiaute, codigo))
            r["id_tipo_codbar"] = tipoPadraoDe(r.at("codigo_banco_fornecedor"));
        return r;
    }

    // The texts the visible edits bound to the row show, by the stored column's name.
    std::map<std::string, std::string> nasEdits() {
        std::map<std::string, std::string> r;
        const auto coluna = [](const QString& campo) { return campo.toLower().toStdString(); };
        for (ui::DBEdit* e : janela->findChildren<ui::DBEdit*>())
            if (e->isVisible() && !e->DataLink()->DataField().isEmpty())
                r.emplace(coluna(e->DataLink()->DataField()), e->text().toStdString());
        for (ui::DBMemo* m : janela->findChildren<ui::DBMemo*>())
            if (m->isVisible() && !m->DataLink()->DataField().isEmpty())
                r.emplace(coluna(m->DataLink()->DataField()), m->toPlainText().toStdString());
        return r;
    }

    // The stored columns that differ from what the visible edits showed before the save; `comparadas` counts the
    // columns compared.
    static QStringList diferentesDasEdits(const std::map<std::string, std::string>& gravada,
                                          const std::map<std::string, std::string>& edits, int& comparadas) {
        QStringList r;
        for (const auto& [coluna, texto] : edits) {
            const auto valor = gravada.find(coluna);
            if (valor == gravada.end()) continue;
            ++comparadas;
            if (!ComoNaEdit(valor->second, texto))
                r << QString::fromStdString(coluna + ": shown \"" + texto + "\", stored " + valor->second);
        }
        return r;
    }

    int perguntas() const {
        int n = 0;
        for (const ui::Ask& a : dialogs_.asks())
            if (a.kind == ui::AskKind::Message && a.text == kDadosAlterados) ++n;
        return n;
    }

    // The stored columns the shown row holds apart from `esperada` (read as armazenada reads them).
    QStringList alteradas(const std::map<std::string, std::string>& esperada) {
        QStringList r;
        for (const auto& [coluna, valor] : mostrada()) {
            const auto e = esperada.find(coluna);
            if (e != esperada.end() && e->second != valor)
                r << QString::fromStdString(coluna + ": " + e->second + " expected, " + valor + " shown");
        }
        return r;
    }

    // The bound radio groups that show no option though their column holds one of theirs.
    QStringList escolhasPerdidas() {
        QStringList r;
        for (ui::DBRadioGroup* g : janela->findChildren<ui::DBRadioGroup*>()) {
            const db::Field* f = g->DataLink()->field();
            if (!f || f->IsNull()) continue;
            const QString valor = QString::fromStdString(f->AsString());
            const QStringList valores = g->Values.isEmpty() ? g->Items() : g->Values;
            const int esperado = valores.indexOf(valor);
            if (esperado >= 0 && g->ItemIndex() != esperado)
                r << g->objectName() + "=" + valor + " mostra " + QString::number(g->ItemIndex());
        }
        return r;
    }

    // The row made of this kind of this page; its key, or empty when the save was refused.
    // The kind of that caption picked in the page's list; `legenda` then holds the item's caption as the list has it.
    // `escolhido` tells whether the list was picked from: a kind the new row already has is not picked again.
    std::string faz(const PaginaDeTipos& p, QString& legenda, const std::function<void()>& mais = {},
                    bool* escolhido = nullptr) {
        SCOPED_TRACE(std::string(p.lista) + " \"" + legenda.toStdString() + "\"");
        dialogs_.clear();
        const ModalRun run = novo([&] {
            digitaBanco(p.banco);
            auto* lista = janela->findChild<QComboBox*>(QString::fromLatin1(p.lista));
            // A caption given without the tab some captions end in.
            for (int i = 0; i < lista->count(); ++i)
                if (lista->itemText(i).trimmed() == legenda.trimmed()) legenda = lista->itemText(i);
            // A kind the new row already has is not picked again.
            const bool escolhe = lista->currentText() != legenda;
            if (escolhe) escolheNaLista(lista, legenda);
            if (escolhido) *escolhido = escolhe;
            if (mais) mais();
            QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
        });
        if (run.leftOpen) return {};
        return committedValue("SELECT max(id_titulo_pagar_modalidade) FROM kavri_fin.titulo_pagar_modalidade");
    }

private:
    std::map<double, std::map<std::string, std::string>> fornecedores_;
};

}  // namespace kavri::test
