// The title's attachments: the row's required fields, the file stored whole
// with its row (and by a retried save), a description change keeping it,
// copies opened from a private folder under safe names, the second
// connection closed on every path, and the entry invoice's attachments.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "TestDb.h"
#include "TituloPagarDetalheFixture.h"
#include "payables/CopiaAnexo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "ui/EventGuard.h"
#include "ui/FieldText.h"

namespace kavri::test {
namespace {

// Fixture for the title's attachment tests. Each test starts with the detail window open on title
// 5001, the title list in edit state, and a private temporary folder that holds the source files
// the tests pick.
class AnexosTitulo : public TituloPagarDetalheFixture {
protected:
    // The base SetUp runs first because titulo() and abre() rely on its database and dialogs. The
    // login is set before abre(), so the window's second connection can take it.
    void SetUp() override {
        TituloPagarDetalheFixture::SetUp();
        // A fatal failure here stops the test body from running, since arquivo() writes every
        // source file into this folder.
        ASSERT_TRUE(origem_.isValid());
        // What the host hands over for the attachment read: its server and its login.
        db_->Params().SetValue("SERVER NAME", suiteConninfo());
        // TheSecondConnectionLogsInAsTheHostHandedItOver expects the attachment read to log in as
        // exactly this login.
        db_->Params().SetValue("USER NAME", kHostLogin);
        titulo();
        abre();
        lista().Q_TituloPagar.Edit();
    }
    TF_Titulo_Pagar_Detalhe_Anexos& editor() { return *janela().F_Titulo_Pagar_Detalhe_Anexos; }
    // A file of the given size in a folder of the test's own.
    QString arquivo(const QString& nome, int tamanho) {
        // The bytes are left uninitialized because the loop overwrites every one. Random content
        // means a truncated or shifted copy cannot compare equal by chance.
        QByteArray dados(tamanho, Qt::Uninitialized);
        for (char& c : dados) c = char(QRandomGenerator::global()->bounded(256));
        const QString caminho = origem_.filePath(nome);
        QFile f(caminho);
        // A failed open is recorded but does not abort, and the path is still returned. QFile
        // closes and flushes when f goes out of scope, before the caller reads the file.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
        return caminho;
    }
    // Returns an empty array when the file cannot be opened. A missing copy compared with a
    // non-empty source therefore fails rather than throws.
    static QByteArray conteudo(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Inserts straight through the host connection, bypassing the window. The '\x' prefix makes
    // PostgreSQL read hex as bytea input, and title 5001 is the default.
    void anexo(long long id, const std::string& nome, const std::string& hex, long long titulo = 5001) {
        hostExec("INSERT INTO kavri_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar,"
                 " descricao, nome_arquivo, arquivo) VALUES (" +
                 std::to_string(id) + ", " + std::to_string(titulo) + ", 'ANEXO', '" + nome + "', '\\x" + hex + "')");
    }
    // coluna may be any SQL expression, as the hex encode of arquivo shows.
    static std::string armazenado(const std::string& coluna, long long id) {
        return committedValue("SELECT " + coluna + " FROM kavri_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = " +
                              std::to_string(id));
    }
    // The server encodes to hex and fromHex decodes it back, so the comparison is byte for byte.
    // condicao is a raw WHERE clause, and "true" selects the table's only row.
    static QByteArray bytesArmazenados(const std::string& condicao) {
        return QByteArray::fromHex(QByteArray::fromStdString(committedValue(
            "SELECT encode(arquivo, 'hex') FROM kavri_fin.titulo_pagar_anexos WHERE " + condicao)));
    }
    // Opens the grid's current attachment as a click on its file name does.
    void abreAtual() {
        TF_Titulo_Pagar_Detalhe& j = janela();
        // Falls back to row 0 when the grid has no current index. The column is looked up by
        // field, so the grid's column order does not matter.
        const QModelIndex nome = j.cxGridAnexos->model()->index(
            j.cxGridAnexos->currentIndex().isValid() ? j.cxGridAnexos->currentIndex().row() : 0,
            j.cxGridAnexos->Model()->columnByField(QStringLiteral("NOME_ARQUIVO")));
        // Emits the signal directly, so the grid need not be shown or laid out.
        emit j.cxGridAnexos->clicked(nome);
    }
    // Rows inserted by anexo() after the window opened appear only after the query is reopened
    // with the title's key. tabAnexosShow then runs what showing the tab runs.
    void reabre() {
        db::Query& q = janela().Q_TituloPagarAnexos;
        q.Close();
        q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsInteger(5001);
        q.Open();
        janela().tabAnexosShow();
    }

    // Removed with the fixture together with every source file written into it.
    QTemporaryDir origem_;
};

TEST_F(AnexosTitulo, BothRequiredFieldsAreRefusedAndNothingIsWritten) {
    const QString pdf = arquivo(QStringLiteral("boleto.pdf"), 100);
    QStringList semArquivo, semDescricao;
    // dirige queues these steps for the editor that the click below opens modally, which is why
    // they are written before that click.
    dirige([&] {
        editor().B_Grava->click();
        semArquivo = dialogs_.messageTexts();
        dialogs_.clear();
        // The queued path answers the file dialog that B_Anexo opens.
        dialogs_.answerFile(pdf);
        editor().B_Anexo->click();
        editor().B_Grava->click();
        semDescricao = dialogs_.messageTexts();
        // No answers the question asked on leaving, so the row with a file but no description is
        // discarded.
        dialogs_.answer(ui::Answer::No);
        editor().B_Sair->click();
    });
    janela().B_AdicionaAnexos->click();
    EXPECT_EQ(semArquivo, QStringList{"OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."});
    EXPECT_EQ(semDescricao, QStringList{"OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por "
                                        "favor verifique."});
    // Zero rows show that neither refused save wrote anything.
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.titulo_pagar_anexos"), "0");
}

TEST_F(AnexosTitulo, AFileLargerThanAnotherAttachmentRoundTripsWholeIntoAPrivateCopy) {
    // Row 9001 holds one byte, so the new row is larger than another attachment. The checks below
    // exclude it by id.
    anexo(9001, "pequeno.txt", "41");
    // 3 * 1024 * 1024 + 17 = 3145745 bytes. The space and the comma are each expected to become
    // "_" in the copy's name.
    const QString grande = arquivo(QStringLiteral("nota fiscal, 2.pdf"), 3 * 1024 * 1024 + 17);
    dirige([&] {
        dialogs_.answerFile(grande);
        editor().B_Anexo->click();
        QTest::keyClicks(editor().edtDescricao, "NOTA");
        editor().B_Grava->click();
    });
    janela().B_AdicionaAnexos->click();
    // No message at all means the save went through without an error or a question.
    ASSERT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join("|").toStdString();
    EXPECT_EQ(bytesArmazenados("id_titulo_pagar_anexos <> 9001"), conteudo(grande));
    EXPECT_EQ(committedValue("SELECT nome_arquivo FROM kavri_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos <> 9001"),
              "nota fiscal, 2.pdf");

    db::Query& q = janela().Q_TituloPagarAnexos;
    // Makes the new row current, because the start-click handler reads the current row.
    ASSERT_TRUE(q.Locate("NOME_ARQUIVO", {db::Value(std::string("nota fiscal, 2.pdf"))}));
    janela().cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
    ASSERT_EQ(dialogs_.openedFiles().size(), 1);
    const QString copia = dialogs_.openedFiles().first();
    EXPECT_EQ(QFileInfo(copia).fileName(), "nota_fiscal__2.pdf");
    EXPECT_EQ(QFileInfo(copia).absolutePath(), PastaCopiasAnexos());
    // The copies folder is created under the system temp path with this prefix.
    EXPECT_TRUE(PastaCopiasAnexos().startsWith(QDir::tempPath() + "/KORVANTA-"));
    EXPECT_EQ(conteudo(copia), conteudo(grande));
    // The user's bits only: 0600 and 0700.
    EXPECT_EQ(QFile::permissions(copia) & 0x0FFF, QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(QFile::permissions(PastaCopiasAnexos()) & 0x0FFF,
              QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    // The second connection is closed again once the copy is written.
    EXPECT_FALSE(janela().DB_Anexos.Connected());
}

TEST_F(AnexosTitulo, ADescriptionOnlyChangeKeepsTheStoredFile) {
    anexo(9001, "contrato.pdf", "255044462d");
    // Makes 9001 the current row, which B_ModificaAnexos edits.
    reabre();
    dirige([&] {
        editor().edtDescricao->setFocus();
        // selectAll makes the typed text replace the old description instead of appending to it.
        editor().edtDescricao->selectAll();
        QTest::keyClicks(editor().edtDescricao, "CONTRATO ASSINADO");
        editor().B_Grava->click();
    });
    janela().B_ModificaAnexos->click();
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join("|").toStdString();
    EXPECT_EQ(armazenado("descricao", 9001), "CONTRATO ASSINADO");
    // The bytes inserted by anexo() are unchanged after the save.
    EXPECT_EQ(armazenado("encode(arquivo, 'hex')", 9001), "255044462d");
}

// The clerk picks an attachment in the tab's grid and deletes it: asked first, its row and file go and the
// title's other attachment stays, in the table and in the grid.
TEST_F(AnexosTitulo, ExcluiDeletesThePickedAttachmentOnly) {
    anexo(9001, "contrato.pdf", "41");
    anexo(9002, "boleto.pdf", "42");
    reabre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    // The window is shown and the tab is selected so the grid has geometry for visualRect and real
    // mouse clicks.
    j.show();
    j.PageControl1->setCurrentWidget(j.tabAnexos);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    // Ordered "id:hex" pairs check in one string which rows remain and that their bytes are
    // intact.
    const auto ids = [] {
        return committedValue("SELECT string_agg(id_titulo_pagar_anexos || ':' || encode(arquivo, 'hex'), ','"
                              " ORDER BY 1) FROM kavri_fin.titulo_pagar_anexos");
    };
    const auto escolheSegundo = [&] {
        QTest::mouseClick(j.cxGridAnexos->viewport(), Qt::LeftButton, {},
                          j.cxGridAnexos->visualRect(j.cxGridAnexos->model()->index(1, 0)).center());
    };
    // Row 1 is picked again before each delete, so both attempts target 9002.
    escolheSegundo();
    dialogs_.answer(ui::Answer::No);
    QTest::mouseClick(j.B_ExcluiAnexos, Qt::LeftButton);
    EXPECT_EQ(ids(), "9001:41,9002:42") << "answered No";
    escolheSegundo();
    dialogs_.answer(ui::Answer::Yes);
    QTest::mouseClick(j.B_ExcluiAnexos, Qt::LeftButton);
    // Each attempt asked once, so the question appears twice: once for No and once for Yes.
    EXPECT_EQ(dialogs_.messageTexts().join(u'|').toStdString(), "Deseja excluir registro?|Deseja excluir registro?");
    EXPECT_EQ(ids(), "9001:41");
    ASSERT_EQ(j.cxGridAnexos->model()->rowCount(), 1);
    // Column 1 of the grid's model holds the file name.
    EXPECT_EQ(j.cxGridAnexos->model()->index(0, 1).data().toString(), "contrato.pdf");
}

TEST_F(AnexosTitulo, AFileUnreadableAtTheFirstSaveIsStoredByTheRetry) {
    // The path does not exist yet, so the first save cannot read it.
    const QString caminho = origem_.filePath(QStringLiteral("tarde.png"));
    QStringList primeira;
    std::string depoisDaPrimeira;
    dirige([&] {
        dialogs_.answerFile(caminho);
        editor().B_Anexo->click();
        QTest::keyClicks(editor().edtDescricao, "IMAGEM");
        editor().B_Grava->click();
        primeira = dialogs_.messageTexts();
        depoisDaPrimeira = committedValue("SELECT count(*) FROM kavri_fin.titulo_pagar_anexos");
        // The file is created inside the still-open editor, between the two saves.
        arquivo(QStringLiteral("tarde.png"), 5000);
        editor().B_Grava->click();
    });
    janela().B_AdicionaAnexos->click();
    ASSERT_EQ(primeira.size(), 1);
    // The refusal message names the unreadable file.
    EXPECT_TRUE(primeira.first().contains("tarde.png"));
    EXPECT_EQ(depoisDaPrimeira, "0") << "the row and its file go in together";
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.titulo_pagar_anexos"), "1");
    // Only one row exists, so "true" selects it.
    EXPECT_EQ(bytesArmazenados("true"), conteudo(caminho));
}

// A stored file name paired with the file name its copy is expected to get.
struct CasoNome {
    const char* armazenado;
    const char* copia;
};

class NomeHostil : public AnexosTitulo, public ::testing::WithParamInterface<CasoNome> {};

TEST_P(NomeHostil, StaysInThePrivateFolder) {
    const CasoNome& c = GetParam();
    // Writes the bytes under a name derived from the stored name and returns the copy's path.
    const QString caminho = GravaCopiaAnexo(QString::fromUtf8(c.armazenado), db::Bytes{1, 2, 3});
    EXPECT_EQ(QFileInfo(caminho).absolutePath(), PastaCopiasAnexos()) << c.armazenado;
    EXPECT_EQ(QFileInfo(caminho).fileName().toStdString(), c.copia) << c.armazenado;
    EXPECT_EQ(conteudo(caminho), QByteArray("\x01\x02\x03", 3));
}

// Only the last path component is kept, and backslash also counts as a separator. "..", or a name
// left empty, becomes "_". "nota.pdf.pdf" loses one extension, and spaces and commas become "_".
INSTANTIATE_TEST_SUITE_P(Casos, NomeHostil,
                         ::testing::Values(CasoNome{"../x", "x"}, CasoNome{"a/b", "b"}, CasoNome{"..", "_"},
                                           CasoNome{"/etc/x", "x"}, CasoNome{"c:\\x", "x"}, CasoNome{"", "_"},
                                           CasoNome{"dir\\..", "_"}, CasoNome{"nota.pdf.pdf", "nota.pdf"},
                                           CasoNome{"foto 1,2.JPG", "foto_1_2.JPG"}));

TEST_F(AnexosTitulo, ACopyOfTheSameNameIsReplacedWholeAndAPlantedLinkIsNotFollowed) {
    const QString alvo = origem_.filePath(QStringLiteral("alvo"));
    arquivo(QStringLiteral("alvo"), 10);
    const QByteArray antes = conteudo(alvo);
    // The first copy is 100 bytes long, so the later one-byte write must leave no tail of the old
    // content.
    GravaCopiaAnexo(QStringLiteral("x.txt"), db::Bytes(100, 7));
    const QString copia = QDir(PastaCopiasAnexos()).filePath(QStringLiteral("x.txt"));
    QFile::remove(copia);
    // The copy is replaced by a symbolic link to a file outside the copies folder.
    ASSERT_TRUE(QFile::link(alvo, copia));
    GravaCopiaAnexo(QStringLiteral("x.txt"), db::Bytes{9});
    // The copy holds exactly the new byte, and the checks below show it is a regular file again
    // while the link's target is untouched.
    EXPECT_EQ(conteudo(copia), QByteArray("\x09", 1));
    EXPECT_FALSE(QFileInfo(copia).isSymLink());
    EXPECT_EQ(conteudo(alvo), antes);
}

TEST_F(AnexosTitulo, TheReleaseRemovesTheFolderWithItsCopies) {
    const QString copia = GravaCopiaAnexo(QStringLiteral("a.txt"), db::Bytes{1});
    const QString pasta = PastaCopiasAnexos();
    ASSERT_TRUE(QFile::exists(copia));
    // Removes the folder and its copies. Afterwards PastaCopiasAnexos() returns empty until a new
    // copy is written.
    LiberaPastaCopiasAnexos();
    EXPECT_FALSE(QFileInfo::exists(pasta));
    EXPECT_TRUE(PastaCopiasAnexos().isEmpty());
}

TEST_F(AnexosTitulo, AProgramThatCouldNotBeStartedIsReported) {
    anexo(9001, "planilha.xlsx", "504b0304");
    reabre();
    // Makes the open request report failure. The copy is still written and recorded.
    dialogs_.answerOpen(false);
    abreAtual();
    ASSERT_EQ(dialogs_.openedFiles().size(), 1);
    EXPECT_EQ(dialogs_.messageTexts(),
              QStringList{"Não foi possível abrir o arquivo " + dialogs_.openedFiles().first() + " !"});
}

// The read logs in with the login the host handed over, with that login's rights and no more.
TEST_F(AnexosTitulo, TheSecondConnectionLogsInAsTheHostHandedItOver) {
    anexo(9001, "nota.pdf", "255044462d");
    reabre();
    std::string quem;
    // Runs on the second connection right after it logs in. It reads the session user, the current
    // user and whether that role is superuser.
    janela().DB_Anexos.AfterConnect = [&quem](db::Database& d) {
        quem = queryValue(d.Handle(), "SELECT session_user || '/' || current_user || '/' || rolsuper FROM pg_roles"
                                      " WHERE rolname = session_user");
    };
    abreAtual();
    // Both users are the host login, and "false" shows that login is not a superuser.
    EXPECT_EQ(quem, std::string(kHostLogin) + "/" + kHostLogin + "/false");
    ASSERT_EQ(dialogs_.openedFiles().size(), 1);
    EXPECT_EQ(conteudo(dialogs_.openedFiles().first()), QByteArray::fromHex("255044462d"));
    EXPECT_FALSE(janela().DB_Anexos.Connected());
}

TEST_F(AnexosTitulo, TheSecondConnectionIsClosedAfterAFailedRead) {
    anexo(9001, "some.pdf", "00");
    reabre();
    // The grid still shows row 9001, but the read finds no row.
    hostExec("DELETE FROM kavri_fin.titulo_pagar_anexos");
    abreAtual();
    EXPECT_EQ(dialogs_.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs_.openedFiles().isEmpty());
    EXPECT_FALSE(janela().DB_Anexos.Connected());
    // The second connection carries the same password parameter as the main connection.
    EXPECT_TRUE(janela().DB_Anexos.Params().Value("PASSWORD") == db_->Params().Value("PASSWORD"));
}

// Invoice 77 with its own attachment; titles 5001 (direct), 5002 (a due date of invoice 78), 5003 (a settlement
// that includes invoice 79), 5004 (direct on 77 but paid through a settlement).
class AnexosNota : public AnexosTitulo {
protected:
    void SetUp() override {
        AnexosTitulo::SetUp();
        // Titles 5002 to 5004 join 5001, which the base fixture creates.
        for (long long t : {5002, 5003, 5004}) titulo({}, t);
        hostExec(R"(
INSERT INTO kavri_mat.nota_entrada (sequencial_nota_entrada) VALUES (77), (78), (79), (80);
UPDATE kavri_fin.titulo_pagar SET sequencial_nota_entrada = 77 WHERE sequencial_titulo_pagar IN (5001, 5004);
INSERT INTO kavri_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo,
                                           arquivo) VALUES (9001, 77, 'DANFE', 'danfe.pdf', '\x4e');
INSERT INTO kavri_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar) VALUES (78, 5002);
INSERT INTO kavri_pec.acerto VALUES (9);
INSERT INTO kavri_pec.acerto_nota_fiscal VALUES (9, 79);
INSERT INTO kavri_pec.acerto_forma_pagamento VALUES (9, 5003), (9, 5004);
)");
        // This attachment has the same name as the invoice's own attachment.
        // TheInvoiceAndTitleCopiesOfOneNameReplaceEachOtherInThePrivateFolder relies on that.
        anexo(9011, "danfe.pdf", "54", 5001);
        anexo(9012, "b.pdf", "55", 5002);
        anexo(9013, "c.pdf", "56", 5003);
        anexo(9014, "d.pdf", "57", 5004);
    }
    // The title's invoices, as the window's show opens them (the button follows their rows).
    void abreNotas() {
        janela().Q_NotaEntrada.Close();
        janela().Q_NotaEntrada.Open();
    }
    QStringList anexosDaNota(int nota) {
        // Built without a parent and never shown; Abre loads the invoice's rows.
        TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada w(nullptr);
        w.Abre(db::Value(std::int64_t(nota)));
        QStringList linhas;
        for (w.Q_NotaEntradaAnexos.First(); !w.Q_NotaEntradaAnexos.Eof(); w.Q_NotaEntradaAnexos.Next())
            linhas << ui::toQ(w.Q_NotaEntradaAnexos.FieldByName("ORIGEM").AsString() + "/" +
                              w.Q_NotaEntradaAnexos.FieldByName("NOME_ARQUIVO").AsString());
        return linhas;
    }
};

TEST_F(AnexosNota, TheFourBranches) {
    // Title 5004 is linked directly to invoice 77 yet is listed only under 79, through settlement
    // 9 that includes that invoice.
    EXPECT_EQ(anexosDaNota(77), (QStringList{"Nota Entrada/danfe.pdf", "Título - NF-5001/danfe.pdf"}));
    // Title 5002 reaches invoice 78 only through its due-date row.
    EXPECT_EQ(anexosDaNota(78), QStringList{"Título - NF-5002/b.pdf"});
    EXPECT_EQ(anexosDaNota(79), (QStringList{"Título - NF-5003/c.pdf", "Título - NF-5004/d.pdf"}));
}

TEST_F(AnexosNota, TheInvoiceAndTitleCopiesOfOneNameReplaceEachOtherInThePrivateFolder) {
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada w(nullptr);
    w.Abre(db::Value(std::int64_t(77)));
    QStringList conteudos;
    // Each copy is read right after its click, before the next row's copy can replace it.
    for (w.Q_NotaEntradaAnexos.First(); !w.Q_NotaEntradaAnexos.Eof(); w.Q_NotaEntradaAnexos.Next()) {
        w.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
        conteudos << QString::fromLatin1(conteudo(dialogs_.openedFiles().constLast()));
    }
    EXPECT_EQ(conteudos, (QStringList{"N", "T"}));
    // Both rows wrote to the same path, and the contents above show the second replaced the first.
    EXPECT_EQ(dialogs_.openedFiles().first(), dialogs_.openedFiles().last());
    EXPECT_EQ(QFileInfo(dialogs_.openedFiles().first()).absolutePath(), PastaCopiasAnexos());
}

TEST_F(AnexosNota, AnInvoiceWithoutAttachmentsIsReported) {
    hostExec("UPDATE kavri_fin.titulo_pagar SET sequencial_nota_entrada = 80 WHERE sequencial_titulo_pagar = 5001");
    hostExec("DELETE FROM kavri_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = 5001");
    // Ends the edit started in SetUp before the window is opened again on the changed data.
    lista().Q_TituloPagar.Cancel();
    abre();
    abreNotas();
    bool abriu = false;
    // Records whether the invoice-attachments window was opened modally, without running it.
    dialogs_.onModal = [&](QDialog&) {
        abriu = true;
        return 0;
    };
    janela().B_AnexosNotaEntrada->click();
    EXPECT_FALSE(abriu);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"ATENÇÃO! A Nota Fiscal selecionada não possue anexos."});
    hostExec("UPDATE kavri_fin.titulo_pagar SET sequencial_nota_entrada = 77 WHERE sequencial_titulo_pagar = 5001");
    lista().Q_TituloPagar.Cancel();
    abre();
    abreNotas();
    janela().B_AnexosNotaEntrada->click();
    // With 5001 back on invoice 77, the same button opens the window.
    EXPECT_TRUE(abriu);
}

}  // namespace
}  // namespace kavri::test
