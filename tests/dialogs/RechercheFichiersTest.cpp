// The search of a disk for bases and appraisal files: the walk on a small tree (a folder matching
// the mask, an unreadable folder, a link loop), the sizes, the captions read from a selected file,
// a stop clicked during a walk, and a file deleted with the Delete key; a picture of the dialog in
// build/test-artifacts.
#include "Artefacts.h"
#include <gtest/gtest.h>

#include "GardeCrochet.h"
#include "basefile/GardesPorts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QPointer>
#include <optional>
#include <algorithm>
#include <string>
#include <unistd.h>
#include <vector>

#include "basefile/ArchivesBase.h"
#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/OuvertureBase.h"
#include "basefile/RechercheFichiers.h"
#include "controls/Ecran.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/FicheRechercheFichiers.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "tables/CrochetsTables.h"

using namespace tvl;

namespace {

void Ecrire(const QString& chemin, const QByteArray& octets) {
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// The tree of the tests: bases at every level, a folder named like a base, an appraisal file, a
// link back to the root (a loop when followed) and a folder no one may list.
class Arbre : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    QString R;
    std::vector<std::string> messages;
    bool confirmer = true;
    const ControlesPourDonnees fenetres = ControlesDonnees;

    void SetUp() override {
        R = dossier.path();
        Ecrire(R + "/College.TVL", QByteArray(1023, 'a'));
        Ecrire(R + "/notes.txt", "x");
        Ecrire(R + "/a/Lycee.tvl", QByteArray(1024, 'b'));
        Ecrire(R + "/a/b/c/Ancienne.TVL", QByteArray(3000, 'c'));
        Ecrire(R + "/a/b/c/App.app", "\xFE\xFF");
        QDir().mkpath(R + "/a/Dossier.TVL");
        QDir().mkpath(R + "/ferme");
        Ecrire(R + "/ferme/Cachee.TVL", "z");
        ::chmod(QFile::encodeName(R + "/ferme").constData(), 0);
        ASSERT_EQ(::symlink("..", QFile::encodeName(R + "/a/boucle").constData()), 0);
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        ControlesDonnees.DemanderConfirmation = [this](const std::string& t) {
            messages.push_back(t);
            return confirmer;
        };
    }
    void TearDown() override {
        ::chmod(QFile::encodeName(R + "/ferme").constData(), 0700);
        ControlesDonnees = fenetres;
    }
    std::vector<std::string> Trouves(const std::string& masque) {
        TParcoursRecherche p;
        p.Masque = masque;
        std::vector<std::string> r;
        p.Trouve = [&](const FichierTrouve& f) { r.push_back(f.Dossier.substr(R.size()) + "/" + f.Nom); };
        p.Parcourir(R.toStdString());
        std::sort(r.begin(), r.end());
        return r;
    }
    static QStringList Colonne(QTreeWidget* l, int c) {
        QStringList r;
        for (int i = 0; i < l->topLevelItemCount(); ++i) r << l->topLevelItem(i)->text(c);
        return r;
    }
};

} // namespace

// Every folder once, breadth first, the link not followed: a folder matching the mask is listed
// like a file; the folder no one may list gives nothing (but to root, who may list it).
TEST_F(Arbre, ParcoursDuDisque) {
    std::vector<std::string> attendus{"/College.TVL", "/a/Dossier.TVL", "/a/Lycee.tvl", "/a/b/c/Ancienne.TVL"};
    if (::geteuid() == 0) attendus.insert(attendus.begin() + 4, "/ferme/Cachee.TVL");
    EXPECT_EQ(Trouves("*.TVL"), attendus);
    EXPECT_EQ(Trouves("*.app"), std::vector<std::string>{"/a/b/c/App.app"});
    EXPECT_EQ(Trouves("C?llege.*"), std::vector<std::string>{"/College.TVL"});

    // the levels come in order: the root, then a and ferme, then a/b, then a/b/c
    TParcoursRecherche p;
    std::vector<int64_t> dossiersAvant;
    p.AvantDossier = [&] {
        dossiersAvant.push_back(p.Dossiers);
        return true;
    };
    p.Parcourir(R.toStdString());
    EXPECT_EQ(p.Dossiers, 6);  // root, a, a/Dossier.TVL, ferme, a/b, a/b/c
    EXPECT_EQ(dossiersAvant, (std::vector<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(p.Arrete);

    // a stop asked before a folder ends the walk there
    int n = 0;
    p.AvantDossier = [&] { return ++n < 2; };
    p.Parcourir(R.toStdString());
    EXPECT_TRUE(p.Arrete);
    EXPECT_EQ(p.Dossiers, 2);
}

// The previous versions that saves keep beside a base are no bases: a search for bases does not
// go into their folder; a search for them ("*_ancien.TVL", typed in any case) does.
TEST_F(Arbre, VersionsPrecedentesSeulementPourLeurMasque) {
    Ecrire(R + "/a/Versions précédentes/Lycee_ancien.TVL", "v");
    const std::string copie = "/a/Versions pr\xE9" "c\xE9" "dentes/Lycee_ancien.TVL";
    for (const char* masque : {"*.TVL", "*.*", "Lycee*"}) {
        const std::vector<std::string> r = Trouves(masque);
        EXPECT_EQ(std::count(r.begin(), r.end(), copie), 0) << masque;
    }
    for (const char* masque : {"*_ancien.TVL", "*_ANCIEN.tvl"}) EXPECT_EQ(Trouves(masque), std::vector<std::string>{copie}) << masque;
}

TEST(RechercheFichiers, MasquesEtTailles) {
    EXPECT_TRUE(CorrespondMasque("college.tvl", "*.TVL"));
    EXPECT_TRUE(CorrespondMasque("Coll\xC8GE_ancien.TVL", "*_ANCIEN.tvl"));
    EXPECT_TRUE(CorrespondMasque("x.TVL.tmp", "*.TVL.tmp"));
    EXPECT_FALSE(CorrespondMasque("x.TVL.tmp", "*.TVL"));
    EXPECT_FALSE(CorrespondMasque("TVL", "*.TVL"));
    EXPECT_TRUE(CorrespondMasque("a.b.c", "*.*"));
    EXPECT_EQ(CompleterMasque("College"), "College.TVL");
    EXPECT_EQ(CompleterMasque("*.app"), "*.app");
    const std::string ko = TraduireCle("EcnRechKo");
    struct Cas {
        int64_t taille;
        bool apresTri;
        std::string texte;
    };
    for (const Cas& c : {Cas{0, false, "0"}, Cas{1023, false, "1023"}, Cas{1024, false, "2" + ko}, Cas{1024, true, "2 " + ko},
                         Cas{int64_t(3) << 30, false, "3145729" + ko}})
        EXPECT_EQ(TexteTaille(c.taille, c.apresTri), c.texte) << c.taille;

    // sizes on 64 bits: a 3 GB archive sorts after a small one
    TTableRecherche t;
    t.Ajouter({"gros.zip", "/b", int64_t(3) << 30, 2});
    t.Ajouter({"Petit.zip", "/a", 10, 1});
    t.Ajouter({"moyen.zip", "/C", 5000, 3});
    auto noms = [&](int colonne) {
        std::string r;
        for (const FichierTrouve& f : t.Trier(colonne)) r += f.Nom + " ";
        return r;
    };
    EXPECT_EQ(noms(0), "gros.zip moyen.zip Petit.zip ");
    EXPECT_EQ(noms(1), "Petit.zip gros.zip moyen.zip ");
    EXPECT_EQ(noms(2), "Petit.zip moyen.zip gros.zip ");
    EXPECT_EQ(noms(3), "Petit.zip gros.zip moyen.zip ");
    EXPECT_TRUE(t.Supprimer("/b", "gros.zip"));
    EXPECT_FALSE(t.Supprimer("/b", "gros.zip"));
    EXPECT_EQ(noms(2), "Petit.zip moyen.zip ");
}

// The caption read from a selected file: whatever the file holds, the reading stays in its bytes.
TEST_F(Arbre, LegendesDesFichiers) {
    const std::string sel = TraduireCle("EcnRechSelection"), ver = TraduireCle("EcnRechVersion");
    struct Cas {
        const char* nom;
        QByteArray octets;
        bool appreciations;
        LectureLegende attendu;
        std::string suite;  // after the path
    };
    const Cas cas[] = {
        {"vide.TVL", QByteArray(), false, LectureLegende::Inchangee, ""},
        {"un.TVL", QByteArray("\x09", 1), false, LectureLegende::Inchangee, ""},
        {"principal.TVL", QByteArray("\x09\x00\x00\x00\x01\x00", 6), false, LectureLegende::Legende, " " + ver + " 9.0.1"},
        {"unique.TVL", QByteArray("\xFF\xFF\x00\x00\x08\x00\x05\x00\x02\x00", 10), false, LectureLegende::Legende, " " + ver + " 8.5.2"},
        {"coupe.TVL", QByteArray("\xFF\xFF\x00\x00\x08\x00", 6), false, LectureLegende::Inchangee, ""},
        {"archive.zip", QByteArray("PK"), false, LectureLegende::Legende, ""},
        {"notes.txt", QByteArray("xx"), false, LectureLegende::Inchangee, ""},
        {"banque.app", QByteArray("\xFE\xFF\x09\x00\x00\x00\x01\x00\x06\x00", 10), true, LectureLegende::Legende, " " + ver + " 9.0.1.6"},
        {"etranger.app", QByteArray("\x00\x01\x02\x03", 4), true, LectureLegende::FormatInconnu, ""},
        {"court.app", QByteArray("\xFE\xFF\x09", 3), true, LectureLegende::Inchangee, ""},
        {"base.TVL", QByteArray("\x09\x00\x00\x00\x01\x00", 6), true, LectureLegende::Inchangee, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString chemin = R + "/legendes/" + c.nom;
        Ecrire(chemin, c.octets);
        std::string legende = "avant";
        EXPECT_EQ(LireLegendeFichier(chemin.toStdString(), c.appreciations, legende), c.attendu);
        if (c.attendu == LectureLegende::Legende) EXPECT_EQ(legende, sel + " " + chemin.toStdString() + c.suite);
        else EXPECT_EQ(legende, "avant");
    }
    std::string legende;
    EXPECT_EQ(LireLegendeFichier((R + "/absent.TVL").toStdString(), false, legende), LectureLegende::Inchangee);
}

// The dialog as a user drives it: a mask without a full stop, the search, the rows, a column sort,
// a selected file's caption, and the Delete key.
TEST_F(Arbre, DialogueRechercheEtSuppression) {
    TRechercheFichiers f(0);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.size(), QSize(624, 440));
    EXPECT_EQ(f.ComboRech->count(), 4);
    EXPECT_EQ(f.EditNom->text(), "*.TVL");
    f.ComboRech->setCurrentIndex(3);
    EXPECT_EQ(f.EditNom->text(), "*.zip");
    EXPECT_EQ(f.OuvrirFichier->text(), win::ToQString(TraduireCle("EcnRechDecompa")));
    f.ComboRech->setCurrentIndex(0);
    f.Lecteur->addItem(R);
    f.Lecteur->setCurrentIndex(f.Lecteur->count() - 1);
    f.EditNom->clear();
    QTest::keyClicks(f.EditNom, "*");
    EXPECT_TRUE(f.Rechercher->isEnabled());
    QTest::mouseClick(f.Rechercher, Qt::LeftButton);
    EXPECT_EQ(f.EditNom->text(), "*.TVL");
    EXPECT_FALSE(f.Arreter->isEnabled());
    EXPECT_TRUE(f.Annuler->isEnabled());
    const int n = ::geteuid() == 0 ? 5 : 4;
    ASSERT_EQ(f.ListeRecherche->topLevelItemCount(), n);
    EXPECT_EQ(f.TableRecherche().Nombre(), size_t(n));
    EXPECT_EQ(Colonne(f.ListeRecherche, 0).first(), "Ancienne.TVL");
    EXPECT_TRUE(f.PanelTrouve->text().startsWith(QString::number(n) + " "));
    EXPECT_TRUE(f.windowTitle().endsWith(R + "/*.TVL"));
    const QString ko = win::ToQString(TraduireCle("EcnRechKo"));
    EXPECT_TRUE(Colonne(f.ListeRecherche, 2).contains("1023"));
    EXPECT_TRUE(Colonne(f.ListeRecherche, 2).contains("2" + ko));
    {
        const QString dossier = essai::DossierArtefacts();
        QDir().mkpath(dossier);
        EXPECT_TRUE(f.grab().save(dossier + "/recherche-fichiers.png"));
    }

    // a sort by size: the kilobytes after a space
    QTest::mouseClick(f.ListeRecherche->header()->viewport(), Qt::LeftButton, {},
                      QPoint(f.ListeRecherche->header()->sectionViewportPosition(2) + 5, 5));
    EXPECT_EQ(Colonne(f.ListeRecherche, 0).first().toStdString(), f.TableRecherche().Trier(2).front().Nom);
    EXPECT_TRUE(Colonne(f.ListeRecherche, 2).contains("2 " + ko));

    // a selected base: its header's version in the caption, the open button enabled
    const int ligne = int(Colonne(f.ListeRecherche, 0).indexOf("College.TVL"));
    ASSERT_GE(ligne, 0);
    Ecrire(R + "/College.TVL", QByteArray("\x09\x00\x00\x00\x01\x00", 6));
    const QRect r = f.ListeRecherche->visualItemRect(f.ListeRecherche->topLevelItem(ligne));
    QTest::mouseClick(f.ListeRecherche->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_TRUE(f.OuvrirFichier->isEnabled());
    EXPECT_TRUE(f.windowTitle().endsWith("9.0.1")) << f.windowTitle().toStdString();

    // Delete: asked, the file and its row gone, and a later sort does not bring it back
    messages.clear();
    QTest::keyClick(f.ListeRecherche, Qt::Key_Delete);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("College.TVL"), std::string::npos);
    EXPECT_FALSE(QFile::exists(R + "/College.TVL"));
    EXPECT_FALSE(Colonne(f.ListeRecherche, 0).contains("College.TVL"));
    QTest::mouseClick(f.ListeRecherche->header()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f.ListeRecherche->topLevelItemCount(), n - 1);
    EXPECT_FALSE(Colonne(f.ListeRecherche, 0).contains("College.TVL"));
    // refused: the file stays
    confirmer = false;
    QTest::mouseClick(f.ListeRecherche->viewport(), Qt::LeftButton, {}, f.ListeRecherche->visualItemRect(f.ListeRecherche->topLevelItem(0)).center());
    QTest::keyClick(f.ListeRecherche, Qt::Key_Delete);
    EXPECT_EQ(f.ListeRecherche->topLevelItemCount(), n - 1);
}

// An appraisal file without its marker: the message, the failure flag, nothing else.
TEST_F(Arbre, FichierAppreciationsInconnu) {
    Ecrire(R + "/a/b/c/App.app", "MZ");
    TRechercheFichiers f(1);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_FALSE(f.ComboRech->isVisible());
    EXPECT_EQ(f.EditNom->text(), "*.app");
    f.Lecteur->addItem(R);
    f.Lecteur->setCurrentIndex(f.Lecteur->count() - 1);
    QTest::mouseClick(f.Rechercher, Qt::LeftButton);
    ASSERT_EQ(f.ListeRecherche->topLevelItemCount(), 1);
    const QString titre = f.windowTitle();
    EchecChargement = false;
    QTest::mouseClick(f.ListeRecherche->viewport(), Qt::LeftButton, {}, f.ListeRecherche->visualItemRect(f.ListeRecherche->topLevelItem(0)).center());
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnRechFormatInconnu")});
    EXPECT_TRUE(EchecChargement);
    EXPECT_EQ(f.windowTitle(), titre);
    EchecChargement = false;
    // without the import, opening the file does nothing and says nothing was done
    const QString annuler = f.Annuler->text();
    essai::GardeCrochet<ImportsPourEcrans> imports(ImportsEcrans);
    ImportsEcrans = {};
    QTest::mouseClick(f.OuvrirFichier, Qt::LeftButton);
    EXPECT_EQ(f.Annuler->text(), annuler);
    std::string importe;
    ImportsEcrans.ImportAppreciationsOffert = [] { return true; };
    ImportsEcrans.ImporterFichierAppreciations = [&](const std::string& c) { importe = c; };
    QTest::mouseClick(f.OuvrirFichier, Qt::LeftButton);
    EXPECT_EQ(importe, (R + "/a/b/c/App.app").toStdString());
    EXPECT_EQ(f.Annuler->text(), win::ToQString(TraduireCle("EcnRechFermer")));
    EXPECT_TRUE(f.isVisible());
}

// A stop clicked during a walk of many folders, and a click in the list: each ends the walk at the
// next folder, with the stopped line.
TEST(RechercheFichiers, ArretPendantLeParcours) {
    QTemporaryDir d;
    for (int i = 0; i < 60; ++i)
        for (int j = 0; j < 10; ++j) QDir().mkpath(d.path() + QString("/d%1/e%2").arg(i).arg(j));
    Ecrire(d.path() + "/Premiere.TVL", "x");
    for (int arret = 0; arret < 2; ++arret) {
        SCOPED_TRACE(arret);
        TRechercheFichiers f(0);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.Lecteur->addItem(d.path());
        f.Lecteur->setCurrentIndex(f.Lecteur->count() - 1);
        bool arreteEnCours = false, annulerInactif = false;
        QTimer::singleShot(0, &f, [&] {
            arreteEnCours = f.Arreter->isEnabled();
            annulerInactif = !f.Annuler->isEnabled();
            if (arret == 0) {
                QTest::mouseClick(f.Arreter, Qt::LeftButton);
            } else {
                QTest::mouseClick(f.ListeRecherche->viewport(), Qt::LeftButton, {},
                                  f.ListeRecherche->visualItemRect(f.ListeRecherche->topLevelItem(0)).center());
            }
        });
        QTest::mouseClick(f.Rechercher, Qt::LeftButton);
        EXPECT_TRUE(arreteEnCours);
        EXPECT_TRUE(annulerInactif);
        EXPECT_TRUE(f.Arrete());
        EXPECT_LT(f.Dossiers(), 661);
        EXPECT_TRUE(f.PanelTrouve->text().endsWith(win::ToQString(TraduireCle("EcnRechDossiersParcourusStop"))));
        EXPECT_FALSE(f.Arreter->isEnabled());
        EXPECT_TRUE(f.Annuler->isEnabled());
        EXPECT_TRUE(f.Rechercher->isEnabled());
    }
}

TEST(RechercheFichiers, CommandesEtLecteurs) {
    EXPECT_TRUE(RegistreCoquille().Visible("CmdRechercherBase"));
    // registered with the appraisal import by the imports folder, which this test's layer does not start
    EXPECT_FALSE(RegistreCoquille().Visible("CmdRechercherFichierAppreciations"));
    const std::vector<std::string> l = TRechercheFichiers::Lecteurs();
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.front(), "/");
}

// A base found is opened, then an archive found is restored and opened: the logo leaves once the
// base is loaded, the shell's dialogs get back what they held on every exit of the restore (a
// cancelled choice included), and each dialog closed goes to the registry of open forms, from
// which the next call frees it.
TEST(RechercheFichiers, OuvertureEtRestaurationDepuisLaListe) {
    // the shell's and the windows' hooks go back as they were, even when the test stops halfway;
    // so do the base files' ports, which the base opened and restored here fill: the later tests
    // read their users and profiles through them
    essai::GardesPortsBase ports;
    essai::GardeCrochet<std::string> poste(NomConnexion), utilisateur(CodeUtilisateurCourant);
    essai::GardeCrochet<CoquillePourEcrans> coquille(CoquilleEcrans);
    essai::GardeCrochet<CoquillePourDonnees> coquilleDonnees(CoquilleDonnees);
    essai::GardeCrochet<ControlesPourDonnees> fenetres(ControlesDonnees);
    QTemporaryDir d;
    // the base files' wiring as the program starts it, whatever a test before this one left
    InitialiserOuvertureBase();
    CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
    NomConnexion = "POSTE";
    CodeUtilisateurCourant = "ENS";
    std::vector<std::string> messages;
    ControlesDonnees.AfficherMessage = [&](const std::string& t, const std::string&) { messages.push_back(t); };
    CoquilleDonnees.AfficherMessage = ControlesDonnees.AfficherMessage;
    const std::string base = d.path().toStdString() + "/Trouvee.TVL";
    CoquilleDonnees.ChoisirFichierEnregistrement = [&](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(base);
    };
    ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
    FermerBase();
    QDir().mkpath(d.path() + "/copies");
    ASSERT_TRUE(CompacterBaseSeule(base, d.path().toStdString() + "/copies/Trouvee.zip", "archive"));

    std::vector<std::string> suite;
    CoquilleEcrans.MasquerLogo = [&] { suite.push_back(BaseChargee() ? "logo, base chargee" : "logo"); };
    CoquilleEcrans.MemoriserDialogues = [&] {
        suite.push_back("memoriser");
        return std::function<void()>([&] { suite.push_back("remettre"); });
    };
    const std::string restauree = d.path().toStdString() + "/Restauree.TVL";
    std::optional<std::string> choix;
    CoquilleDonnees.ChoisirEnregistrement = [&](const std::string&, const std::string&, const std::string&, const std::string&) {
        suite.push_back("choisir");
        return choix;
    };
    // the kind chosen with the keyboard, the search on the test's folder, the row clicked, then the
    // open button
    auto choisir = [&](TRechercheFichiers* f, int genre, const QString& nom) {
        f->ComboRech->setFocus();
        for (int i = f->ComboRech->currentIndex(); i < genre; ++i) QTest::keyClick(f->ComboRech, Qt::Key_Down);
        f->Lecteur->addItem(d.path());
        f->Lecteur->setCurrentIndex(f->Lecteur->count() - 1);
        QTest::mouseClick(f->Rechercher, Qt::LeftButton);
        for (int i = 0; i < f->ListeRecherche->topLevelItemCount(); ++i)
            if (f->ListeRecherche->topLevelItem(i)->text(0) == nom)
                QTest::mouseClick(f->ListeRecherche->viewport(), Qt::LeftButton, {},
                                  f->ListeRecherche->visualItemRect(f->ListeRecherche->topLevelItem(i)).center());
        EXPECT_TRUE(f->OuvrirFichier->isEnabled()) << nom.toStdString();
    };

    const size_t inscrites = NombreFichesOuvertes();
    {
        test::Repondeur<TRechercheFichiers> rep([&](TRechercheFichiers* f) {
            choisir(f, 0, "Trouvee.TVL");
            QTest::mouseClick(f->OuvrirFichier, Qt::LeftButton);
            if (f->isVisible()) {
                ADD_FAILURE() << "still open";
                f->done(QDialog::Rejected);
            }
        });
        OuvrirRechercheFichiers(0);
    }
    EXPECT_TRUE(BaseChargee());
    EXPECT_EQ(suite, std::vector<std::string>{"logo, base chargee"});
    QPointer<TRechercheFichiers> premiere(FicheRechercheFichiers);
    ASSERT_TRUE(premiere);
    EXPECT_EQ(NombreFichesOuvertes(), inscrites + 1);
    FermerBase();

    suite.clear();
    bool resteOuverte = false;
    {
        test::Repondeur<TRechercheFichiers> rep([&](TRechercheFichiers* f) {
            choisir(f, 3, "Trouvee.zip");
            // the destination refused: the dialogs are given back, the search stays
            QTest::mouseClick(f->OuvrirFichier, Qt::LeftButton);
            resteOuverte = f->isVisible();
            choix = restauree;
            QTest::mouseClick(f->OuvrirFichier, Qt::LeftButton);
            if (f->isVisible()) {
                ADD_FAILURE() << "still open";
                f->done(QDialog::Rejected);
            }
        });
        OuvrirRechercheFichiers(0);
    }
    EXPECT_TRUE(resteOuverte);
    EXPECT_TRUE(BaseChargee()) << (messages.empty() ? "" : messages.back());
    EXPECT_EQ(suite, (std::vector<std::string>{"memoriser", "choisir", "remettre", "memoriser", "choisir", "remettre", "logo",
                                               "logo, base chargee"}));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(restauree)));
    // the first dialog was freed by the second call, which took its place in the registry
    EXPECT_FALSE(premiere);
    ASSERT_NE(FicheRechercheFichiers, nullptr);
    EXPECT_EQ(NombreFichesOuvertes(), inscrites + 1);
    LibererFichesOuvertes();
    EXPECT_EQ(FicheRechercheFichiers, nullptr);

    FermerBase();
    ReinitialiserEtatBase();
    InitialiserOuvertureBase();
}
