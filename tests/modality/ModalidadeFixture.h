#pragma once
// The payment-modality window on the host rows: banks with a page each,
// bank 999 with a remittance and no layout, supplier 101 with its own account
// and PIX key, supplier 102 whose bank comes only from its entity's active
// account, title 1 of supplier 101, title 2 of supplier 102 and title 3 of
// supplier 101 with payee 104 of its own.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "HostFixture.h"
#include "ModalDriver.h"
#include "OrigemTeste.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "ui/EventGuard.h"
#include "ui/TabPages.h"

namespace kavri::test {

class ModalidadeFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        for (const BankRow& b : {BankRow{41, "BANRISUL", "PAGFOR BANRISUL", "CNAB 240"},
                                 BankRow{356, "BANCO REAL", "PAGFOR REAL", "CNAB 240"},
                                 BankRow{399, "HSBC", "PAGFOR HSBC", "CNAB 240"},
                                 BankRow{409, "UNIBANCO", "PAGFOR UNIBANCO", "CNAB 240"},
                                 BankRow{422, "BANCO SAFRA", "PAGFOR SAFRA", "CNAB 240"},
                                 BankRow{637, "BANCO SOFISA", "PAGFOR SOFISA", "CNAB 240"},
                                 BankRow{745, "CITIBANK", "PAGFOR CITI", "CNAB 240"},
                                 BankRow{756, "SICOOB", "PAGFOR SICOOB", "CNAB 240"},
                                 BankRow{999, "BANCO SEM LEIAUTE", "PAGFOR", std::nullopt}})
            rows().bank(b);
        hostExec("UPDATE kavri_mat.fornecedor SET codigo_banco = 341, codigo_agencia = 1234, digito_agencia = '5',"
                 " conta_corrente_fornecedor = 98765, digito_conta_corrente = '0', tipo_chave = '02',"
                 " chave_pix = 'PAPELARIA@EXEMPLO.COM.BR' WHERE codigo_fornecedor = 101");
        rows().entityAccount({.id = 1, .entidade = 102, .banco = 33, .agencia = "4321", .digitoAgencia = "1",
                              .conta = "55555", .digitoConta = "2"});
        hostExec("INSERT INTO kavri_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
                 " numero_titulo, valor, codigo_favorecido, observacao_pagfor) VALUES"
                 " (1, 1, 101, 'NF-1', 1000, NULL, 'pagar no dia'), (2, 1, 102, 'NF-2', 500, NULL, NULL),"
                 " (3, 1, 101, 'NF-3', 300, 104, NULL)");
    }

    // A stored row of title `titulo`, with the columns given ("col = value, ...").
    void linha(int id, int titulo, const std::string& colunas, const std::string& valores) {
        hostExec("INSERT INTO kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor"
                 + (colunas.empty() ? std::string() : ", " + colunas) + ") VALUES (" + std::to_string(id) + ", " +
                 std::to_string(titulo) + ", 100" + (valores.empty() ? std::string() : ", " + valores) + ")");
    }

    void abre(int titulo) {
        origem = std::make_unique<OrigemTeste>(titulo);
        janela = std::make_unique<TF_Titulo_Pagar_Detalhe_Modalidade>(*origem);
    }

    // Runs the window modally on a new row (or on row `id` for a change), `passos` inside it.
    ModalRun novo(const std::function<void()>& passos) {
        ModalRun run;
        dialogs_.onModal = [&](QDialog& w) {
            run = RunModal(w, passos);
            return run.result;
        };
        janela->NovoRegistro(origem->Q_Titulo_Modalidade());
        return run;
    }
    ModalRun altera(int id, const std::function<void()>& passos) {
        origem->VaiPara(id);
        ModalRun run;
        dialogs_.onModal = [&](QDialog& w) {
            run = RunModal(w, passos);
            return run.result;
        };
        janela->AlteraRegistro(origem->Q_Titulo_Modalidade());
        return run;
    }

    // The window shown, not modally, on row `id` in edit (or on a new row when id is 0).
    void mostra(int titulo, int id) {
        abre(titulo);
        janela->MainTable = &origem->Q_Titulo_Modalidade();
        if (id) {
            origem->VaiPara(id);
            origem->Q_Titulo_Modalidade().Edit();
        } else {
            origem->Q_Titulo_Modalidade().Insert();
        }
        janela->show();
        QApplication::setActiveWindow(janela.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }
    void sai(ui::FocusEvents* edit) {
        ui::guarded(janela.get(), [&] { edit->OnExit(); });
    }
    db::Field& campo(const char* nome) { return origem->Q_Titulo_Modalidade().FieldByName(nome); }
    std::string texto(const char* nome) { return campo(nome).AsString(); }

    // The pages whose tab is shown.
    QStringList paginasVisiveis() const {
        QStringList r;
        for (QWidget* p : ui::Paginas(janela->PageControl1))
            if (ui::AbaVisivel(janela->PageControl1, p)) r << p->objectName();
        return r;
    }

    // The kind written into the row, then the screen configured.
    void tipo(const char* codigo) {
        campo("MODALIDADE_PAGAMENTO").SetAsString(codigo);
        ui::guarded(janela.get(), [&] { janela->ConfiguraTelaModalidade(); });
    }
    QWidget* c(const char* nome) { return janela->Controle(QString::fromLatin1(nome)); }
    // The bank page that holds `w`.
    QWidget* pagina(QWidget* w) {
        for (QWidget* p = w; p; p = p->parentWidget())
            if (p->parentWidget() && p->parentWidget()->parentWidget() == janela->PageControl1) return p;
        return janela.get();
    }
    bool visivel(const char* nome) { return c(nome)->isVisibleTo(pagina(c(nome))); }
    QTabWidget* abas(QWidget* folha) {
        for (QWidget* p = folha->parentWidget(); p; p = p->parentWidget())
            if (auto* t = qobject_cast<QTabWidget*>(p)) return t;
        return nullptr;
    }
    bool aba(const char* folha) { return ui::AbaVisivel(abas(c(folha)), c(folha)); }
    QString ativa(const char* folha) { return abas(c(folha))->currentWidget()->objectName(); }
    QStringList abasVisiveis(const char* folha) {
        QStringList r;
        QTabWidget* t = abas(c(folha));
        for (QWidget* p : ui::Paginas(t))
            if (ui::AbaVisivel(t, p)) r << p->objectName();
        return r;
    }

    // The clerk opens the list with the mouse and clicks the item of that caption.
    void escolheNaLista(QComboBox* lista, const QString& legenda) {
        const int i = lista->findText(legenda);
        ASSERT_GE(i, 0) << legenda.toStdString();
        clicaNoItem(lista, i);
        EXPECT_EQ(lista->currentText(), legenda);
    }

    // The clerk opens the list with the mouse.
    static void abreALista(QComboBox* lista) {
        // Laid out and scrolled into sight first, as the clerk sees it; an editable list opens from its arrow.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QWidget* p = lista->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) {
                area->ensureWidgetVisible(lista, 0, 0);
                break;
            }
        QPoint onde = lista->rect().center();
        if (lista->isEditable()) {
            QStyleOptionComboBox opcoes;
            opcoes.initFrom(lista);
            opcoes.editable = true;
            opcoes.subControls = QStyle::SC_All;
            onde = lista->style()->subControlRect(QStyle::CC_ComboBox, &opcoes, QStyle::SC_ComboBoxArrow, lista).center();
        }
        QTest::mouseClick(lista, Qt::LeftButton, {}, onde);
    }

    // The clerk opens the list with the mouse and clicks its item at `i`.
    void clicaNoItem(QComboBox* lista, int i) {
        abreALista(lista);
        QAbstractItemView* itens = lista->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(itens->window()));
        const QModelIndex item = itens->model()->index(i, lista->modelColumn());
        itens->scrollTo(item);
        // The open list takes no release as a pick until a double-click time has passed, counted by a timer. On
        // a loaded machine the wait may end without serving the events after that time, so they are served once
        // more: the timer has run when the clerk clicks.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QCoreApplication::processEvents();
        QTest::mouseClick(itens->viewport(), Qt::LeftButton, {}, itens->visualRect(item).center());
        EXPECT_FALSE(itens->window()->isVisible()) << "the list closes on the pick";
    }

    // In place of the banks above: the demo, with title 900 of supplier 201 (`numero`) to take new rows, and a
    // short double-click time, after which an open list takes a release as a pick, to keep a run of many picks
    // brisk.
    void SetUpDemoComTitulo(const char* numero) {
        HostFixture::SetUp();
        loadDemo();
        hostExec("INSERT INTO kavri_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                 " codigo_fornecedor, numero_titulo, data_emissao, valor) VALUES (900, 1, 1, 201, '" +
                 std::string(numero) + "', current_date, 100000)");
        intervalo_ = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(20);
    }
    void TearDown() override {
        if (intervalo_) QApplication::setDoubleClickInterval(intervalo_);
        HostFixture::TearDown();
    }

    std::unique_ptr<OrigemTeste> origem;
    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Modalidade> janela;

private:
    int intervalo_ = 0;
};

}  // namespace kavri::test
