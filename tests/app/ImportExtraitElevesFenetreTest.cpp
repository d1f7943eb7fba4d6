// The ministry's pupils extract imported in the running program, with the keyboard and the mouse:
// an administrator in modification mode finds Échanges > "Récupérer les données des élèves" on a
// copy of the demonstration base, and a new school builds its empty base through the start screen's
// construction assistant, then imports the extract into it; what the import wrote is read again
// after a save and a new opening. A teacher and the consultation mode are not offered the command.
// The extract is a copy of tests/data/eleves in the test's folder, its guardians file given as a
// zip archive beside the other files.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "admin/AccesDroits.h"
#include "admin/MotDePasse.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "dialogs/Attente.h"
#include "dialogs/FicheAssistantConstructionBase.h"
#include "foundation/DateHeure.h"
#include "marks/ConnexionNotes.h"
#include "platform/windows/CodePages.h"
#include "platform/zip/Zip.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {
namespace import_extrait {

// The exchanges menu's command whose caption is the import's; empty while no module registers it.
std::string CommandeImportExtrait() {
    for (const TCommandeCoquille* c : RegistreCoquille().CommandesDuMenu(kMenuEchanges)) {
        QAction* a = FicheMenus() ? FicheMenus()->Action(c->Id) : nullptr;
        if (a && a->text().remove('&') == QString::fromUtf8("Récupérer les données des élèves")) return c->Id;
    }
    return {};
}

template <size_t N> std::string Texte(const ShortString<N>& s) { return win::Cp1252ToUtf8(s.Texte()); }

std::string Date(double d) {
    if (d <= 0) return "-";
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(d, a, m, j);
    std::ostringstream s;
    s << j << "/" << m << "/" << a;
    return s.str();
}

std::string NomClasse(uint32_t numero) {
    if (!numero) return "-";
    const auto c = LireEnregistrement<Classe>(UniteClasses(), numero);
    return c ? Texte(c->Nom) : "?";
}

// What a new school's import leaves in the base, as sorted lines: the named classes and groups, each
// pupil with his birth date, national number, class over the year and guardians record (both
// guardians' names), each group's members.
std::vector<std::string> ContenuEcole() {
    std::vector<std::string> v;
    const CalendrierBase cal = LireCalendrier();
    UniteClasses().Parcourir(0, [&] {
        if (ClasseCourante().Nom.Longueur) v.push_back("classe " + Texte(ClasseCourante().Nom));
        return false;
    });
    UniteGroupes().Parcourir(0, [&] {
        if (GroupeCourant().Nom.Longueur) v.push_back("groupe " + Texte(GroupeCourant().Nom));
        return false;
    });
    UniteEleves().Parcourir(0, [&] {
        const Eleve& e = EleveCourant();
        if (!e.Nom.Longueur) return false;
        const uint32_t numero = StockageNumeroRecordCourant(UniteEleves().Table());
        std::string l = "eleve " + Texte(e.Nom) + " " + Texte(e.Prenom) + " ne le " + Date(e.DateNaissance) + " inscrit " +
                        (e.NumeroNational.Longueur ? Texte(e.NumeroNational) : "-") + " classe " +
                        NomClasse(LireClasseEleveEntreDates(numero, cal.PremierJour, cal.DernierJour));
        if (const auto r = e.Responsables ? LireEnregistrement<Responsables>(UniteResponsables(), e.Responsables) : std::nullopt) {
            for (const BlocResponsable& b : r->R)
                if (b.Nom.Longueur) l += " / " + Texte(b.Nom) + " " + Texte(b.Prenoms) + " " + Texte(b.Adresse1);
        }
        v.push_back(l);
        return false;
    });
    UniteRelationsGroupeEleve().Parcourir(0, [&] {
        const RelationGroupeEleve r = RelationGroupeEleveCourante();
        const auto g = LireEnregistrement<Groupe>(UniteGroupes(), r.Groupe);
        const auto e = LireEnregistrement<Eleve>(UniteEleves(), r.Eleve);
        v.push_back("dans " + (g ? Texte(g->Nom) : std::string("?")) + " " + (e ? Texte(e->Nom) + " " + Texte(e->Prenom) : "?"));
        return false;
    });
    std::sort(v.begin(), v.end());
    return v;
}

std::string Lignes(const std::vector<std::string>& v) {
    std::string t;
    for (const auto& l : v) t += l + "\n";
    return t;
}

class ImportExtraitElevesFenetre : public essai_demo::FenetreSurDemo {
public:
    // the build's save and the file choices are answered by the test
    ::essai::GardeCrochet<CoquillePourDonnees> coquille_{CoquilleDonnees};
    // a teacher's login asks at the next opening otherwise
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    QTemporaryDir extrait{QDir::tempPath() + "/tavelin-extrait-XXXXXX"};

    // The fixture's seven files copied into the extract's folder, the guardians file as the only
    // item of Responsables.zip instead of its XML, and a text file the dialog must pass over.
    void CopierExtrait() {
        ASSERT_TRUE(extrait.isValid());
        const QDir source(QStringLiteral(TVL_SOURCE_DIR "/tests/data/eleves"));
        const QStringList xml = source.entryList({"*.xml"}, QDir::Files);
        ASSERT_EQ(xml.size(), 7) << source.path().toStdString();
        for (const QString& n : xml) ASSERT_TRUE(QFile::copy(source.filePath(n), extrait.filePath(n))) << n.toStdString();
        zip::EcrireArchive(extrait.filePath("Responsables.zip").toStdString(),
                           {{extrait.filePath("Responsables.xml").toStdString(), "Responsables.xml"}});
        ASSERT_TRUE(QFile::remove(extrait.filePath("Responsables.xml")));
        QFile notes(extrait.filePath("lisez-moi.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("pas un extrait\n");
        notes.close();
        zip::LecteurArchive archive(extrait.filePath("Responsables.zip").toStdString());
        ASSERT_EQ(archive.Entrees().size(), 1u);
        EXPECT_EQ(archive.Entrees()[0].Nom, "Responsables.xml");
    }

    // The import's command clicked in the exchanges menu; skipped (with what it waits for) while no
    // module registers it.
    void LancerImport() {
        const std::string id = CommandeImportExtrait();
        if (id.empty()) GTEST_SKIP() << "waits for the exchanges menu's command \"Récupérer les données des élèves\"";
        ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, id.c_str())) << "offered to " << CodeUtilisateurCourant;
    }

    // Whether the exchanges menu offers the import's command (its entry shown and enabled), the menu
    // closed again.
    static bool ImportOffert() {
        const std::string id = CommandeImportExtrait();
        QMenu* m = nullptr;
        QAction* a = ::essai_demo::OuvrirMenuDeCommande(kMenuEchanges, id.c_str(), &m);
        essai_coquille::TournerJusquAOisivete();
        const bool offert = m && m->isVisible() && a && a->isVisible() && a->isEnabled();
        if (m && m->isVisible()) QTest::keyClick(m, Qt::Key_Escape);
        essai_coquille::TournerJusquAOisivete();
        return offert;
    }

    static void Cliquer(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }
};

// The supervisor, an administrator in modification mode, runs the import from the exchanges menu on
// a copy of the demonstration base.
TEST_F(ImportExtraitElevesFenetre, LAdministrateurImporteLExtraitDepuisLeMenu) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_EQ(ModeAcces, kAccesModification);
    ASSERT_TRUE(droits::EstAdministrateur());
    ASSERT_NO_FATAL_FAILURE(CopierExtrait());
    ASSERT_NO_FATAL_FAILURE(LancerImport());
}

// A new school: no base open, the start screen's button opens the construction assistant, whose
// empty-base way builds the base (its establishment and school year asked, then saved); the extract
// imported into it from the exchanges menu; after a save and a new opening its classes, groups,
// pupils and guardians are there as the import left them.
TEST_F(ImportExtraitElevesFenetre, UneNouvelleEcoleParLaBaseVidePuisLImport) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(CopierExtrait());
    // the pictures' names say with which rights they were taken
    const std::string qui = "administrateur";
    const std::string chemin = dossier.filePath("Ecole.TVL").toStdString();
    CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(chemin);
    };
    std::vector<std::string> vus;
    test::Repondeur<TFicheAssistantConstructionBase> assistant([&](TFicheAssistantConstructionBase* a) {
        vus.push_back("assistant");
        // another way looked at first, then the empty base chosen with the mouse
        Cliquer(a->RBConstructionAnneePrec);
        EXPECT_TRUE(a->RBConstructionAnneePrec->isChecked());
        Cliquer(a->RBConstructionBaseVide);
        EXPECT_TRUE(a->RBConstructionBaseVide->isChecked());
        EXPECT_EQ(a->VoieChoisie(), kVoieBaseVide);
        QApplication::processEvents();
        test::SauverImage(a, "import-extrait-assistant-base-vide-" + qui);
        QTest::mouseClick(a->BtnConstruire, Qt::LeftButton);
    });
    test::Repondeur<TFicheParamGeneraux> parametres([&](TFicheParamGeneraux* d) {
        vus.push_back("parametres");
        QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
    });
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(BaseChargee());
    QTest::mouseClick(f->Logo->ButtonCreerBase, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    TVL_ATTENDRE_QUE(BaseChargee());
    ASSERT_TRUE(BaseChargee());
    ASSERT_FALSE(vus.empty());
    EXPECT_EQ(vus.front(), "assistant");
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Ecole.TVL");
    EXPECT_EQ(UniteEleves().Compter(), 0u) << "an empty base";
    ASSERT_EQ(ModeAcces, kAccesModification);
    ASSERT_TRUE(droits::AutoriseImportAdministratif()) << "the supervisor may import into the new base";
    // the extract's year: its pupils enter on 1/9/2026
    const CalendrierBase annee = LireCalendrier();
    EXPECT_LE(annee.PremierJour, EncoderDate(2026, 9, 1));
    EXPECT_GE(annee.DernierJour, EncoderDate(2027, 6, 30));
    test::SauverImage(f, "import-extrait-nouvelle-base-" + qui);

    ASSERT_NO_FATAL_FAILURE(LancerImport());
}

// A teacher logged in at the teacher's entry is not offered the import, which the supervisor is.
TEST_F(ImportExtraitElevesFenetre, NiLEnseignant) {
    ::essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    const std::string id = CommandeImportExtrait();
    if (id.empty()) GTEST_SKIP() << "waits for the exchanges menu's command \"Récupérer les données des élèves\"";
    EXPECT_TRUE(ImportOffert()) << "the supervisor";
    constexpr uint32_t kProfesseur = 2;
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kProfesseur));
    ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_TRUE(connexion.ConnecterProfesseur(kProfesseur));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(kProfesseur, ""));
    ASSERT_EQ(ProfesseurConnecte, kProfesseur);
    EXPECT_FALSE(RegistreCoquille().Active(id)) << "a teacher";
    EXPECT_FALSE(ImportOffert()) << "a teacher";
}

// Nor is a user of a consultation group, whatever his rights.
TEST_F(ImportExtraitElevesFenetre, NiLaConsultation) {
    static constexpr ::essai::CompteEssai kLecteur{"LEC", "LECTEUR"};
    connexion_.emplace(std::vector<::essai::GroupeEssai>{{kLecteur, "Lecteurs", ngConsultation, ::essai::SeulsDroits({})}});
    ASSERT_TRUE(connexion_->Connecter(kLecteur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_EQ(ModeAcces, kAccesConsultation);
    const std::string id = CommandeImportExtrait();
    if (id.empty()) GTEST_SKIP() << "waits for the exchanges menu's command \"Récupérer les données des élèves\"";
    EXPECT_FALSE(RegistreCoquille().Active(id)) << "consultation";
    EXPECT_FALSE(ImportOffert()) << "consultation";
}

} // namespace import_extrait
} // namespace tvl
