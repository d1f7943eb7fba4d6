// Sending a base to support, as a user does it: the dialog filled with the keyboard and the mouse
// (the text fields through their entries in place, one opening the next),
// the base packed and mailed to a small SMTP listener of Python's on 127.0.0.1 started by the test,
// which reads the message back (subject, body lines, the attached archive through zipfile); a
// listener that refuses the mail; the mandatory fields in their order. Picture in
// build/test-artifacts.
#include "Artefacts.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "communication/CourrierHtml.h"
#include "communication/EcouteurSmtp.h"
#include "communication/EnvoiBaseAssistance.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "dialogs/RepondeurSaisie.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/TablesPourDonnees.h"
#include "GardeCrochet.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "tables/CrochetsTables.h"
#include "dialogs/Attente.h"

using namespace tvl;

namespace {

// One SMTP session served, then the message read back with Python's email and zipfile modules.
const char* kEcouteur = R"PY(
import email, io, json, socket, sys, zipfile
from email import policy
mode, sortie = sys.argv[1], sys.argv[2]
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(1)
print(s.getsockname()[1], flush=True)
s.settimeout(60)
c, _ = s.accept()
c.settimeout(60)
f = c.makefile("rb")
def dire(t):
    c.sendall((t + "\r\n").encode())
dire("220 essai ESMTP")
donnees = None
destinataires = []
while True:
    ligne = f.readline()
    if not ligne:
        break
    cmd = ligne.decode("latin-1").strip()
    haut = cmd.upper()
    if haut.startswith("EHLO"):
        dire("250-essai")
        dire("250 8BITMIME")
    elif haut.startswith("HELO"):
        dire("250 essai")
    elif haut.startswith("MAIL FROM"):
        dire("250 OK")
    elif haut.startswith("RCPT TO"):
        if mode == "refuse":
            dire("550 boite inconnue")
        else:
            destinataires.append(cmd[8:].strip())
            dire("250 OK")
    elif haut == "DATA":
        dire("354 suite")
        morceaux = []
        while True:
            l = f.readline()
            if l in (b".\r\n", b".\n", b""):
                break
            if l.startswith(b".."):
                l = l[1:]
            morceaux.append(l)
        donnees = b"".join(morceaux)
        dire("250 pris")
    elif haut == "QUIT":
        dire("221 fin")
        break
    else:
        dire("250 OK")
r = {"recu": donnees is not None, "destinataires": destinataires}
if donnees:
    m = email.message_from_bytes(donnees, policy=policy.default)
    r["sujet"] = str(m["subject"])
    for p in m.walk():
        if p.get_content_type() == "text/html":
            r["html"] = p.get_content()
        elif p.get_filename():
            r["piece"] = p.get_filename()
            z = zipfile.ZipFile(io.BytesIO(p.get_payload(decode=True)))
            r["noms"] = sorted(z.namelist())
            r["intacte"] = z.testzip() is None
json.dump(r, open(sortie, "w"))
)PY";

class Ecouteur {
public:
    QTemporaryDir dossier;
    QProcess p;
    int port = 0;
    explicit Ecouteur(const char* mode) {
        QFile script(dossier.path() + "/ecouteur.py");
        script.open(QIODevice::WriteOnly);
        script.write(kEcouteur);
        script.close();
        p.start("python3", {script.fileName(), mode, dossier.path() + "/recu.json"});
        if (p.waitForStarted(10000) && p.waitForReadyRead(10000)) port = p.readLine().trimmed().toInt();
    }
    QJsonObject Recu() {
        p.waitForFinished(30000);
        QFile f(dossier.path() + "/recu.json");
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }
};

class Envoi : public ::testing::Test {
public:
    // what the program installed in the ports the tear-down empties, put back for the tests after
    essai::GardeCrochet<CoquillePourDonnees> coquille_{CoquilleDonnees};
    essai::GardeCrochet<TablesPourDonnees> tables_{TablesDonnees};
    essai::GardeCrochet<FichierBasePourDonnees> fichierBase_{FichierBaseDonnees};
    QTemporaryDir dossier;
    std::vector<std::pair<std::string, std::string>> messages;  // text, title
    std::vector<std::string> questions;
    const ControlesPourDonnees fenetres = ControlesDonnees;
    std::string base;

    void SetUp() override {
        InitialiserOuvertureBase();
        CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
        NomConnexion = "POSTE";
        CodeUtilisateurCourant = "ENS";
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string& titre) { messages.push_back({t, titre}); };
        ControlesDonnees.DemanderConfirmation = [this](const std::string& t) {
            questions.push_back(t);
            return false;
        };
        CoquilleDonnees.AfficherMessage = ControlesDonnees.AfficherMessage;
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
        base = dossier.path().toStdString() + "/College.TVL";
        CoquilleDonnees.ChoisirFichierEnregistrement = [this](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(base);
        };
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        // the establishment's name, first text of the contact block
        auto& c = ParametresBaseCourante().Coordonnees;
        const std::string nom = "Coll\xE8ge Jean Moulin";
        c[0] = uint8_t(nom.size());
        std::copy(nom.begin(), nom.end(), c.begin() + 1);
    }
    void TearDown() override {
        FermerBase();
        CoquilleDonnees = {};
        ReinitialiserCrochetsTables();
        ReinitialiserCrochetsReseau();
        ControlesDonnees = fenetres;
        InitialiserOuvertureBase();
        essai::EffacerReglagesCourrier();
    }
    static void Reglages(int port) { essai::ReglerCourrierLocal(port, "assistance@exemple.example"); }
    // Typed key by key; an accented letter comes as the text of its key, as a French keyboard gives it.
    static void Taper(QWidget* w, const QString& texte) {
        for (const QChar c : texte) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(w, c.toLatin1());
                continue;
            }
            QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &appui);
            QApplication::sendEvent(w, &relache);
        }
    }
    static void Saisir(QWidget* w, const QString& texte) {
        QTest::mouseClick(w, Qt::LeftButton);
        Taper(w, texte);
    }
    // A click on a text field, then the texts typed into the entries in place that open one after
    // the other, each ended by Enter (Escape once the texts are used up); waits for `entrees` of
    // them.
    static void EnPlace(QLineEdit* champ, std::deque<std::string> textes, int entrees = -1) {
        const int n = entrees < 0 ? int(textes.size()) : entrees;
        test::RepondeurSaisie r(std::move(textes));
        QTest::mouseClick(champ, Qt::LeftButton);
        TVL_ATTENDRE_QUE(r.Reponses() >= n && !TesterChampSaisieActif());
        ASSERT_TRUE(r.Reponses() >= n && !TesterChampSaisieActif());
        QApplication::processEvents();
        EXPECT_EQ(r.Reponses(), n);
    }
    // The dialog filled as a user does, then sent.
    static void Remplir(TFicheAssistanceEnvoiBase* f) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        Saisir(f->MemoDescription, "Le bulletin ne s'imprime pas.");
        QTest::keyClick(f->MemoDescription, Qt::Key_Return);
        Taper(f->MemoDescription, QString::fromUtf8("Message <erreur> & arr\xC3\xAAt."));
        QTest::keyClick(f->MemoDescription, Qt::Key_Return);
        Taper(f->MemoDescription, "Depuis lundi.");
        // the base's own name may be read again from its file by then: typed, so that the mail's line
        // is known; Enter in the establishment opens the sender, Enter there moves to the telephone
        EnPlace(f->EditNomEtablissement, {"Coll\xE8ge Jean Moulin", "Mme Durand"});
        EXPECT_TRUE(f->EditTelephone->hasFocus());
        Taper(f->EditTelephone, "01 23 45 67 89");
        QTest::keyClick(f->EditTelephone, Qt::Key_Tab);
        QTest::mouseClick(f->RBStandard, Qt::LeftButton);
        // a letter typed in the contact field opens its entry, holding that letter; Enter opens the
        // recipient's, Enter there moves to the send button
        const std::string destinataire = win::FromQString(f->EditEmailDest->text());
        std::vector<std::string> vus;
        int attente = 0;
        QTimer repondeur;
        QObject::connect(&repondeur, &QTimer::timeout, [&] {
            TChampsSaisieSimple* c = ChampSaisieSimple.data();
            if (!c || !c->isVisible() || c->property("tvlRepondu").toBool()) return;
            if (vus.empty() && c->text().isEmpty() && ++attente < 200) return;
            c->setProperty("tvlRepondu", true);
            vus.push_back(win::FromQString(c->text()));
            if (vus.size() == 1) {
                QTest::keyClicks(c, ". Martin");
                // the entry in place over the contact field
                const QString dossier = essai::DossierArtefacts();
                QDir().mkpath(dossier);
                f->grab().save(dossier + "/envoi-assistance-saisie.png");
            }
            QTest::keyClick(c, Qt::Key_Return);
        });
        repondeur.start(5);
        QTest::keyClick(f->EditContact, 'M');
        TVL_ATTENDRE_QUE(vus.size() >= 2 && !TesterChampSaisieActif());
        ASSERT_TRUE(vus.size() >= 2 && !TesterChampSaisieActif());
        repondeur.stop();
        EXPECT_EQ(vus, (std::vector<std::string>{"M", destinataire}));
        EXPECT_EQ(f->EditContact->text(), "M. Martin");
        EXPECT_TRUE(f->BtnValider->hasFocus());
    }
};

} // namespace

TEST(EnvoiAssistance, TextesEtNoms) {
    std::string t;
    CompleterTelephone("0123456789", t);
    EXPECT_EQ(t, "0123456789  ");
    CompleterTelephone("", t);
    EXPECT_EQ(t, "");
    SupprimerEspaces("01 23 45 67 89", t);
    EXPECT_EQ(t, "0123456789");
    SupprimerOccurrences("ab", "xabyabz", t);
    EXPECT_EQ(t, "xyz");
    EXPECT_EQ(ChiffresTelephone("01 23 45 67 89 10 11 12"), "012345678910");
    EXPECT_EQ(NomArchiveAssistance("/b/Coll\xE8ge \xC9t\xE9 \x9C" "uvre.TVL"), "College Ete ouvre.zip");
    EXPECT_EQ(NomArchiveAssistance("/b/Base\x80.TVL"), "Base_.zip");
    EXPECT_EQ(EchapperHtml("<b>&\""), "&lt;b&gt;&amp;&quot;");
    // the folder of the archives waits under the data folder, for its owner only
    const std::string d = DossierTemporaireAssistance();
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.rfind(win::DataFolder(), 0), 0u);
    struct stat s {};
    ASSERT_EQ(::stat(win::NativePath(d).c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0700u);
    EXPECT_TRUE(RegistreCoquille().Visible("CmdEnvoyerUneBaseAuSAV"));
}

// The details checked in their order: base, description, establishment, sender, telephone.
TEST_F(Envoi, ChampsObligatoires) {
    TypeInfosEnvoiBase infos;
    InitialiserInfosEnvoiBase(infos);
    EXPECT_EQ(infos.CheminBase, base);
    EXPECT_EQ(infos.NomEtablissement, "Coll\xE8ge Jean Moulin");
    infos.CheminBase.clear();
    infos.NomEtablissement.clear();
    TFicheAssistanceEnvoiBase f(infos);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.size(), QSize(551, 492));
    const std::string impossible = TraduireCle("EcnEnvoiBaseAssistanceEnvoiImpossible");
    const std::string unDesChamps = TraduireCle("EcnEnvoiBaseAssistanceUnDesChamps");
    auto envoyer = [&](QWidget* attendu) {
        messages.clear();
        QTest::mouseClick(f.BtnValider, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        if (messages.size() != 1) {
            ADD_FAILURE() << messages.size() << " messages";
            return std::string();
        }
        EXPECT_EQ(messages[0].second, impossible);
        EXPECT_TRUE(attendu->hasFocus()) << attendu->objectName().toStdString();
        return messages[0].first;
    };
    EXPECT_EQ(envoyer(f.EditNomFichier), TraduireCle("EcnEnvoiBaseAssistanceLaBaseDeDonnees"));
    // without a base name, the browse button starts in the folder of the bases
    const QString bases = win::ToQString(win::DataFolder() + "/Bases de donn\xE9" "es");
    ASSERT_TRUE(QDir().mkpath(bases));
    QString montre;
    QTimer guetteur;
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
                montre = d->directory().absolutePath();
                d->reject();
            }
    });
    guetteur.start(10);
    QTest::mouseClick(f.BtnParcourir, Qt::LeftButton);
    guetteur.stop();
    EXPECT_EQ(montre, QDir(bases).absolutePath());
    EXPECT_TRUE(f.EditNomFichier->text().isEmpty());
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // a base name that does not exist: said, the field asked again
    messages.clear();
    EnPlace(f.EditNomFichier, {base + ".absente"});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, TraduireCle("EcnEnvoiBaseAssistanceVerifiezNom"));
    EXPECT_TRUE(f.EditNomFichier->hasFocus());
    EXPECT_EQ(envoyer(f.EditNomFichier), TraduireCle("EcnEnvoiBaseAssistanceLaBaseDeDonnees"));
    EnPlace(f.EditNomFichier, {base});
    EXPECT_TRUE(f.MemoDescription->hasFocus());
    EXPECT_EQ(envoyer(f.MemoDescription), unDesChamps);
    Saisir(f.MemoDescription, "Rien ne va.");
    {
        // the establishment's entry opens after the message; Enter there opens the sender's, left
        // by Escape
        test::RepondeurSaisie r({"Lyc\xE9" "e"});
        EXPECT_EQ(envoyer(f.EditNomEtablissement), unDesChamps);
        TVL_ATTENDRE_QUE(r.Reponses() >= 2 && !TesterChampSaisieActif());
        ASSERT_TRUE(r.Reponses() >= 2 && !TesterChampSaisieActif());
        EXPECT_EQ(f.EditNomEtablissement->text(), QString::fromUtf8("Lycée"));
    }
    {
        test::RepondeurSaisie r({"M. Petit"});
        EXPECT_EQ(envoyer(f.EditNomExpediteur), unDesChamps);
        TVL_ATTENDRE_QUE(r.Reponses() >= 1 && !TesterChampSaisieActif());
        ASSERT_TRUE(r.Reponses() >= 1 && !TesterChampSaisieActif());
    }
    EXPECT_TRUE(f.EditTelephone->hasFocus());
    EXPECT_EQ(envoyer(f.EditTelephone), unDesChamps);
    Saisir(f.EditTelephone, "04 78 00 00 01 99");
    QTest::keyClick(f.EditTelephone, Qt::Key_Return);
    EXPECT_EQ(f.EditTelephone->text(), "047800000199");
    messages.clear();
    QTest::mouseClick(f.BtnValider, Qt::LeftButton);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(infos.Telephone, "047800000199");
    EXPECT_EQ(infos.NomEtablissement, "Lyc\xE9" "e");
    EXPECT_EQ(infos.Description, std::vector<std::string>{"Rien ne va."});
}

// The whole command: the dialog filled and sent, the mail read back by the listener, the archive
// holding the base's own files under a plain US-ASCII name.
TEST_F(Envoi, EnvoiAcceptePuisRefuse) {
    Ecouteur ecouteur("accepte");
    ASSERT_GT(ecouteur.port, 0);
    Reglages(ecouteur.port);
    bool vu = false;
    {
        test::Repondeur<TFicheAssistanceEnvoiBase> rep([&](TFicheAssistanceEnvoiBase* f) {
            vu = f->EditNomFichier->text() == win::ToQString(base) && f->EditEmailDest->text() == "assistance@exemple.example";
            Remplir(f);
            const QString dossier = essai::DossierArtefacts();
            QDir().mkpath(dossier);
            f->grab().save(dossier + "/envoi-assistance.png");
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
            if (f->isVisible()) {
                ADD_FAILURE() << (messages.empty() ? std::string() : messages.back().first);
                f->reject();
            }
        });
        EXPECT_TRUE(EnvoyerBaseAssistance());
    }
    EXPECT_TRUE(vu);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, TraduireCle("EcnEnvoiBaseAssistanceEnvoireussi")) << messages[0].first;
    const QJsonObject r = ecouteur.Recu();
    ASSERT_TRUE(r["recu"].toBool());
    EXPECT_EQ(r["destinataires"].toArray().first().toString(), "<assistance@exemple.example>");
    EXPECT_EQ(r["sujet"].toString(), win::ToQString(TraduireCle("TvlEnvoiBaseAssistanceEnvoiAutomatique")));
    const QStringList lignes = r["html"].toString().split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    auto T = [](const char* cle) { return win::ToQString(TraduireCle(cle)); };
    const QStringList attendu = {
        "<html><body>",
        T("TvlEnvoiBaseAssistanceNomContact") + " M. Martin<br>",
        T("TvlEnvoiBaseAssistanceVersion") + " 9.0.1.7<br>",
        T("TvlEnvoiBaseAssistanceNomEtablissement") + QString::fromUtf8(" Collège Jean Moulin<br>"),
        T("TvlEnvoiBaseAssistanceNomExp\xE9" "diteur") + " Mme Durand<br>",
        T("TvlEnvoiBaseAssistanceT\xE9l\xE9phone") + " 0123456789 " + T("TvlEnvoiBaseAssistanceStandard") + "<br>",
        "<br><br>",
        "<br><br>",
        T("TvlEnvoiBaseAssistanceDescription") + "<br>",
        "<br><br>",
        "Le bulletin ne s'imprime pas.<br>",
        QString::fromUtf8("Message &lt;erreur&gt; &amp; arrêt.<br>"),
        "Depuis lundi.<br>",
        "</body></html>",
    };
    EXPECT_EQ(lignes, attendu);
    EXPECT_EQ(r["piece"].toString(), "College.zip");
    EXPECT_TRUE(r["intacte"].toBool());
    QStringList noms;
    for (const QJsonValue& v : r["noms"].toArray()) noms << v.toString();
    EXPECT_TRUE(noms.contains("College.TVL")) << noms.join(" ").toStdString();
    EXPECT_TRUE(noms.contains("College.PRO"));
    for (const QString& n : noms) {
        EXPECT_FALSE(n.contains('/')) << n.toStdString();
        EXPECT_TRUE(n.startsWith("College.")) << n.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(win::ToQString(DossierTemporaireAssistance() + "/College.zip")));

    // refused by the server: the failure, with the recipient
    Ecouteur refus("refuse");
    ASSERT_GT(refus.port, 0);
    Reglages(refus.port);
    messages.clear();
    {
        test::Repondeur<TFicheAssistanceEnvoiBase> rep([&](TFicheAssistanceEnvoiBase* f) {
            Remplir(f);
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
            if (f->isVisible()) {
                ADD_FAILURE() << (messages.empty() ? std::string() : messages.back().first) << " [" << f->MemoDescription->toPlainText().toStdString()
                              << "|" << f->EditNomEtablissement->text().toStdString() << "|" << f->EditNomExpediteur->text().toStdString() << "|"
                              << f->EditTelephone->text().toStdString() << "]";
                f->reject();
            }
        });
        EXPECT_FALSE(EnvoyerBaseAssistance());
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, TraduireCle("EcnEnvoiBaseAssistanceEnvoiImpossible"));
    EXPECT_EQ(messages[0].first.rfind(TraduireCle("EcnEnvoiBaseAssistanceEmailPasEnvoyeA") + " assistance@exemple.example\r\n", 0), 0u);
    EXPECT_FALSE(refus.Recu()["recu"].toBool());
}

// No settings, or no server listening: nothing sent, the failure reported; a cancel packs nothing.
TEST_F(Envoi, SansReglagesNiServeur) {
    const QString archive = win::ToQString(DossierTemporaireAssistance() + "/College.zip");
    QFile::remove(archive);
    {
        test::Repondeur<TFicheAssistanceEnvoiBase> rep([&](TFicheAssistanceEnvoiBase* f) { QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton); });
        EXPECT_FALSE(EnvoyerBaseAssistance());
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(QFile::exists(archive));

    TypeInfosEnvoiBase infos;
    InitialiserInfosEnvoiBase(infos);
    infos.Destinataire = "assistance@exemple.example";
    EXPECT_FALSE(EnvoyerMailAssistance(infos));  // no settings
    // a port where nobody listens
    Reglages(1);
    EXPECT_FALSE(EnvoyerMailAssistance(infos));
}
