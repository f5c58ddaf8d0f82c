#pragma once
// The modality window over the demo's rows, for the round trips: title 900 of
// the demo's supplier 201 (payee account 341/1234-5/98765-0, a company, PIX
// e-mail key), the bank pages with the list each picks its kinds from, and
// what the clerk does and what is stored, read as he and the host see it.
#include <QApplication>
#include <QComboBox>
#include <map>
#include <set>

#include "ModalidadeFixture.h"
#include "TestDb.h"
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

inline constexpr int kTitulo = 900;

// A published Banco do Brasil slip's bar code.
inline const QString kCodigoBoleto = QStringLiteral("00193373700000001000500940144816060680935031");

// The columns a row without its own shows from the supplier's register.
inline const std::set<std::string> kDoFornecedor{"codigo_banco_fornecedor",   "codigo_agencia_fornecedor",
                                             "digito_agencia_fornecedor", "conta_corrente_fornecedor",
                                             "digito_conta_fornecedor",   "tipo_pessoa_favorecido",
                                             "tipo_chave",                "chave_pix"};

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

    // What "Grava" stores for a column of a stored row nobody changed: what it held; a payee column it had none of
    // is stored as the window held it at the save (`gravando`): the supplier's value it showed (`mostrada`) or, where
    // the kind's rule clears the column, nothing.
    static std::string gravadaSemMudar(const std::string& coluna, const std::string& antes,
                                       const std::map<std::string, std::string>& mostrada,
                                       const std::map<std::string, std::string>& gravando) {
        if (antes != "<null>" || kDoFornecedor.count(coluna) == 0) return antes;
        return gravando.at(coluna) == "<null>" ? antes : mostrada.at(coluna);
    }

    int perguntas() const {
        int n = 0;
        for (const ui::Ask& a : dialogs_.asks())
            if (a.kind == ui::AskKind::Message && a.text == kDadosAlterados) ++n;
        return n;
    }

    // The columns the shown row holds apart from what was read.
    QStringList alteradas() {
        QStringList r;
        db::Query& q = origem->Q_Titulo_Modalidade();
        for (int i = 0; i < q.FieldCount(); ++i) {
            const db::Field& f = q.FieldAt(i);
            if (f.Kind() == db::FieldKind::Data && db::ToText(f.AsValue()) != db::ToText(f.OldValue()))
                r << QString::fromStdString(f.FieldName() + ": " + db::ToText(f.OldValue()) + " -> " +
                                            db::ToText(f.AsValue()));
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
    std::string faz(const PaginaDeTipos& p, QString& legenda, const std::function<void()>& mais = {}) {
        SCOPED_TRACE(std::string(p.lista) + " \"" + legenda.toStdString() + "\"");
        dialogs_.clear();
        const ModalRun run = novo([&] {
            digitaBanco(p.banco);
            auto* lista = janela->findChild<QComboBox*>(QString::fromLatin1(p.lista));
            // A caption given without the tab some captions end in.
            for (int i = 0; i < lista->count(); ++i)
                if (lista->itemText(i).trimmed() == legenda.trimmed()) legenda = lista->itemText(i);
            // A kind the new row already has is not picked again.
            if (lista->currentText() != legenda) escolheNaLista(lista, legenda);
            if (mais) mais();
            QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
        });
        if (run.leftOpen) return {};
        return committedValue("SELECT max(id_titulo_pagar_modalidade) FROM kavri_fin.titulo_pagar_modalidade");
    }
};

}  // namespace kavri::test
