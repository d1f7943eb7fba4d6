// The timetable and planning products' notices and the chooser's main button, in the real main
// window on a copy of the demonstration base, the user logged in: the notice of each mode with its
// labels stacked (a picture of each); the construction assistant's timetable way through its notice
// and the chooser on the hand-made folder "references" (tests/data/edt), the base built into an
// empty base, saved, opened again and compared with the teachers, subjects, classes, groups and
// pupils it must hold; the import from the menu through the notice, the chooser and the driver, a
// correspondence cancelled leaving every table file as it was, then the teachers' form validated
// and the new teacher kept after a save and a new opening. A teacher and the consultation mode find the
// commands greyed.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FichiersBaseDemo.h"
#include "FenetreDemoEssai.h"
#include "dialogs/Attente.h"
#include "GardeCrochet.h"
#include "admin/MotDePasse.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/CoquillePourDonnees.h"
#include "controls/Ecran.h"
#include "controls/ParametresSession.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/FicheAssistantConstructionBase.h"
#include "imports/ChoixSourceImport.h"
#include "imports/FicheMessageConstruireBaseVyx.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/TvlInformationBase.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "foundation/DateHeure.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "timetable/FicheCorrespondanceVyx.h"
#include "timetable/ImportVyx.h"
#include "timetable/StructureImportVyx.h"
#include "MenusEssai.h"

namespace tvl {

// The labels stacked from 15: a shown label pushes the next one down by its height and 10 pixels, a
// hidden one by nothing; an empty shown label keeps its place.
TEST(EmpilerLabelsMessage, CasDesModes) {
    const struct {
        const char* Cas;
        std::array<int, 4> Hauteurs;
        std::array<bool, 4> Visibles;
        std::array<int, 4> Hauts;
    } cas[] = {
        {"mode 2, tous montrés", {30, 45, 60, 15}, {true, true, true, true}, {15, 55, 110, 180}},
        {"mode 3, le deuxième caché", {30, 45, 60, 15}, {true, false, true, true}, {15, 55, 55, 125}},
        {"mode 5, le quatrième vide", {30, 45, 60, 17}, {true, true, true, true}, {15, 55, 110, 180}},
        {"le premier caché", {30, 45, 60, 15}, {false, true, true, true}, {15, 15, 70, 140}},
        {"tous cachés", {30, 45, 60, 15}, {false, false, false, false}, {15, 15, 15, 15}},
    };
    for (const auto& c : cas) EXPECT_EQ(EmpilerLabelsMessage(c.Hauteurs, c.Visibles), c.Hauts) << c.Cas;
}

namespace {

std::string NomDe(TUniteTable& unite, uint32_t numero, bool prenom) {
    if (numero == 0) return "-";
    TPositionSauvee garde(unite.Table());
    if (!StockageAllerAuRecord(unite.Table(), numero)) return "?";
    if (&unite == &UniteEleves()) return EleveCourant().Nom.Texte() + (prenom ? " " + EleveCourant().Prenom.Texte() : "");
    if (&unite == &UniteClasses()) return ClasseCourante().Nom.Texte();
    if (&unite == &UniteGroupes()) return GroupeCourant().Nom.Texte();
    return ProfesseurCourant().Nom.Texte();
}

// The base's teachers, subjects, classes, groups, pupils' memberships and courses as sorted lines, the
// default records left out; memberships dated from the year's first date.
std::vector<std::string> Structure() {
    std::vector<std::string> v;
    const double premier = PremiereDateAnneeRelations();
    UniteProfesseurs().Parcourir(0, [&] {
        const Professeur& p = ProfesseurCourant();
        if (p.Nom.Longueur) v.push_back("professeur " + p.Nom.Texte() + " " + p.Prenom.Texte());
        return false;
    });
    UniteMatieres().Parcourir(0, [&] {
        const Matiere& m = MatiereCourante();
        if (m.Libelle.Longueur) v.push_back("matiere " + m.Code.Texte() + "/" + m.Libelle.Texte());
        return false;
    });
    UniteClasses().Parcourir(0, [&] {
        const Classe& c = ClasseCourante();
        if (c.Nom.Longueur) v.push_back("classe " + c.Nom.Texte() + " pp=" + NomDe(UniteProfesseurs(), c.ProfPrincipal, false));
        return false;
    });
    UniteGroupes().Parcourir(0, [&] {
        if (GroupeCourant().Nom.Longueur) v.push_back("groupe " + GroupeCourant().Nom.Texte());
        return false;
    });
    UniteRelationsClasseEleve().Parcourir(0, [&] {
        const RelationClasseEleve r = RelationClasseEleveCourante();
        std::ostringstream s;
        s << "dans " << NomDe(UniteClasses(), r.Classe, false) << " " << NomDe(UniteEleves(), r.Eleve, true) << " du " << (r.DateDebut - premier)
          << " au " << (r.DateFin - premier);
        v.push_back(s.str());
        return false;
    });
    UniteRelationsGroupeEleve().Parcourir(0, [&] {
        const RelationGroupeEleve r = RelationGroupeEleveCourante();
        std::ostringstream s;
        s << "dans " << NomDe(UniteGroupes(), r.Groupe, false) << " " << NomDe(UniteEleves(), r.Eleve, true) << " du " << (r.DateDebut - premier);
        v.push_back(s.str());
        return false;
    });
    UniteCours().Parcourir(0, [&] {
        const Cours c = CoursCourant();
        std::string code = "-";
        {
            TPositionSauvee garde(UniteMatieres().Table());
            if (StockageAllerAuRecord(UniteMatieres().Table(), c.Matiere)) code = MatiereCourante().Code.Texte();
        }
        v.push_back("cours " + code + " p" + std::to_string(c.Place) + " d" + std::to_string(c.Duree));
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

std::vector<std::string> Historique() {
    std::vector<std::string> textes;
    InformationsBaseParcourir(
        [](void* d) {
            const InformationBase& r = InformationBaseCourante();
            static_cast<std::vector<std::string>*>(d)->push_back(std::to_string(r.Genre) + " " + r.Texte.Texte());
            return false;
        },
        &textes);
    return textes;
}

class ConstructionVyxFenetre : public essai_demo::FenetreSurDemo {
public:
    // a teacher's login asks at the next opening otherwise
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    // the build's save is answered by the test
    ::essai::GardeCrochet<CoquillePourDonnees> coquille_{CoquilleDonnees};
    void SetUp() override {
        vyx_ = LireParametreSession(kSessionBaseVyx);
        dm_ = LireParametreSession(kSessionBaseDm);
        cas_ = QDir::toNativeSeparators(QString(TVL_DONNEES_EDT) + "/references").toStdString();
        EcrireParametreSession(kSessionBaseVyx, cas_);
        ReinitialiserImportVyx();
    }
    void TearDown() override {
        EcrireParametreSession(kSessionBaseVyx, vyx_);
        EcrireParametreSession(kSessionBaseDm, dm_);
        ReinitialiserImportVyx();
        ProfesseursImportes() = false;
        FenetreSurDemo::TearDown();
    }

    // The menu opened on the menu bar with the mouse; the command's item.
    static QAction* Item(const char* id, QMenu** ouvert, const char* menu) {
        QAction* a = ::essai_demo::OuvrirMenuDeCommande(menu, id, ouvert);
        EXPECT_TRUE(*ouvert && (*ouvert)->isVisible());
        EXPECT_NE(a, nullptr) << id;
        return a;
    }
    // The command chosen with the mouse; the loop runs (the answerers do their work) until idle.
    static void Commande(const char* id, const char* menu = kMenuEchanges) {
        QMenu* m = nullptr;
        QAction* a = Item(id, &m, menu);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << id;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        essai_coquille::TournerJusquAOisivete();
    }
    // Whether the command's item is enabled in its menu, the menu closed again.
    static bool Offerte(const char* id) {
        QMenu* m = nullptr;
        QAction* a = Item(id, &m, kMenuEchanges);
        const bool offerte = a && a->isVisible() && a->isEnabled();
        QTest::keyClick(m, Qt::Key_Escape);
        essai_coquille::TournerJusquAOisivete();
        return offerte;
    }
    static void Cliquer(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }
    std::map<std::string, QByteArray> Fichiers() const {
        return essai::FichiersBaseDemo(dossier.path(), QFileInfo(TVL_BASE_DEMO).completeBaseName());
    }
    std::string Ecarts(const std::map<std::string, QByteArray>& avant) const {
        return essai::EcartsFichiersTables(avant, Fichiers());
    }
    uint32_t Professeurs(const std::string& nom) const {
        uint32_t n = 0;
        UniteProfesseurs().Parcourir(0, [&] {
            n += ProfesseurCourant().Nom.Texte() == nom;
            return false;
        });
        return n;
    }

    std::string vyx_, dm_, cas_;
};

} // namespace

// The planning product's build and both products' imports from the exchanges menu show their
// notice first; the timetable product's build has its texts too, but its command opens the
// chooser at once. Each notice: its title and texts by mode, the second label hidden for the
// planning product, the fourth empty but in its place for the timetable product's import, the
// labels stacked 10 pixels apart; closed by its cancel button, the chooser does not open and the
// mode goes back to none.
TEST_F(ConstructionVyxFenetre, LAvisDeChaqueMode) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const struct {
        const char* Commande; // nullptr: the notice opened by itself, no command shows it
        uint8_t Mode;
        const char* Titre;
        bool DeuxiemeVisible;
        bool QuatriemeVide;
    } cas[] = {{nullptr, 2, "EcnMessageConstruireBaseVyxTitreFenetre", true, false},
               {"CmdConstruireBaseDm", 3, "EcnMessageConstruireBaseVyxDmTitreFenetre", false, false},
               {"CmdImporterDonneesVyx", 5, "EcnMessageConstruireBaseVyxImportDonneesVyx", true, true},
               {"CmdImporterDonneesDm", 6, "EcnMessageConstruireBaseVyxDmTitreFenetrePourImport", false, false}};
    int choix = 0;
    uint8_t modeChoix = kImportAucun;
    test::Repondeur<TFicheBasesGEP1> chooser([&](TFicheBasesGEP1* f) {
        ++choix;
        modeChoix = f->Mode();
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    });
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Mode);
        int vus = 0;
        test::Repondeur<TFicheMessageConstruireBaseVyx> avis([&](TFicheMessageConstruireBaseVyx* m) {
            ++vus;
            EXPECT_EQ(m->Type(), c.Mode);
            EXPECT_EQ(ImportVyx().TypeImport, c.Mode);
            EXPECT_EQ(m->windowTitle(), win::ToQString(TraduireCle(c.Titre)));
            QLabel* const* l = m->LabelMessage;
            EXPECT_EQ(l[1]->isVisible(), c.DeuxiemeVisible);
            EXPECT_TRUE(l[0]->isVisible() && l[2]->isVisible() && l[3]->isVisible());
            EXPECT_EQ(l[3]->text().isEmpty(), c.QuatriemeVide);
            EXPECT_FALSE(l[0]->text().isEmpty());
            EXPECT_FALSE(l[2]->text().isEmpty());
            EXPECT_TRUE(l[0]->font().bold() && l[1]->font().bold() && l[3]->font().bold());
            EXPECT_FALSE(l[2]->font().bold());
            EXPECT_EQ(l[0]->y(), 15);
            // the hidden second label takes no room
            const QLabel* avant = c.DeuxiemeVisible ? l[1] : l[0];
            if (c.DeuxiemeVisible) {
                EXPECT_EQ(l[1]->y(), l[0]->geometry().bottom() + 1 + 10);
            }
            EXPECT_EQ(l[2]->y(), avant->geometry().bottom() + 1 + 10);
            EXPECT_EQ(l[3]->y(), l[2]->geometry().bottom() + 1 + 10);
            EXPECT_GT(m->BtnValiderConstruire->y(), l[3]->geometry().bottom());
            EXPECT_EQ(m->BtnValiderConstruire->text(), win::ToQString(TraduireCle("EcnMessageConstruireBaseVyxConstruire")));
            EXPECT_EQ(m->BtnAnnulerFermer->text(), win::ToQString(TraduireCle("TvlConstAnnuler")));
            test::SauverImage(m, "message-construire-base-mode" + std::to_string(c.Mode) + "-" + CodeUtilisateurCourant);
            QTest::mouseClick(m->BtnAnnulerFermer, Qt::LeftButton);
        });
        if (c.Commande) {
            ASSERT_NO_FATAL_FAILURE(Commande(c.Commande));
        } else {
            OuvrirMessageConstruireBaseVyx(c.Mode, f);
            essai_coquille::TournerJusquAOisivete();
        }
        TVL_ATTENDRE_QUE(vus == 1);
        ASSERT_EQ(vus, 1);
        EXPECT_EQ(ImportVyx().TypeImport, kImportAucun);
    }
    EXPECT_EQ(choix, 0) << "a notice closed by its cancel opens no chooser";

    // the timetable product's build: the chooser at once, in its mode
    int avis = 0;
    test::Repondeur<TFicheMessageConstruireBaseVyx> aucunAvis([&](TFicheMessageConstruireBaseVyx* m) {
        ++avis;
        QTest::mouseClick(m->BtnAnnulerFermer, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(Commande("CmdConstruireBaseVYX"));
    TVL_ATTENDRE_QUE(choix == 1);
    ASSERT_EQ(choix, 1);
    EXPECT_EQ(modeChoix, kImportConstruireVyx);
    EXPECT_EQ(avis, 0) << "no notice before the timetable product's build";
    EXPECT_EQ(ImportVyx().TypeImport, kImportAucun);
}

#ifdef TVL_DONNEES_EDT
// A new base from the timetable product's folder through the construction assistant, opened by the
// start screen's button with no base open: its way, no notice, the chooser opened on the folder
// remembered and its button; the new base built into an empty base, named when its save asks and saved; after a new opening it holds the
// product's teacher, subjects, class with its head teacher, group, pupils from the year's first day
// and course, and the build's history line.
TEST_F(ConstructionVyxFenetre, LAssistantConstruitLaBaseDepuisLeDossierDuProduit) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const std::string chemin = dossier.filePath("Construite.TVL").toStdString();
    CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(chemin);
    };
    const std::string qui = CodeUtilisateurCourant;
    std::vector<std::string> vus;
    test::Repondeur<TFicheAssistantConstructionBase> assistant([&](TFicheAssistantConstructionBase* a) {
        vus.push_back("assistant");
        ASSERT_TRUE(a->RBConstructionVYX->isEnabled());
        Cliquer(a->RBConstructionVYX);
        EXPECT_TRUE(a->RBConstructionVYX->isChecked());
        QTest::mouseClick(a->BtnConstruire, Qt::LeftButton);
    });
    test::Repondeur<TFicheMessageConstruireBaseVyx> avis([&](TFicheMessageConstruireBaseVyx* m) {
        vus.push_back("avis");
        EXPECT_EQ(m->Type(), kImportConstruireVyx);
        QTest::mouseClick(m->BtnValiderConstruire, Qt::LeftButton);
    });
    test::Repondeur<TFicheBasesGEP1> choix([&](TFicheBasesGEP1* f) {
        vus.push_back("choix");
        EXPECT_EQ(f->Mode(), kImportConstruireVyx);
        EXPECT_EQ(f->RepertoireSelectionne(), cas_);
        EXPECT_EQ(ImportVyx().DonneesAImporter, kDonneesConstruction);
        EXPECT_TRUE(f->BoutonCharger->isEnabled());
        test::SauverImage(f, "construction-vyx-choix-" + qui);
        QTest::mouseClick(f->BoutonCharger, Qt::LeftButton);
    });
    // a new school: no base open, the start screen's button
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(BaseChargee());
    EXPECT_TRUE(RegistreCoquille().Active("CmdConstruireBaseVYX")) << "offered without a base";
    QTest::mouseClick(f->Logo->ButtonCreerBase, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    TVL_ATTENDRE_QUE(vus.size() == size_t(2));
    ASSERT_EQ(vus.size(), size_t(2));
    EXPECT_EQ(vus, (std::vector<std::string>{"assistant", "choix"}));
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Construite.TVL");
    EXPECT_EQ(ImportVyx().TypeImport, kImportAucun);
    EXPECT_EQ(LireParametreSession(kSessionBaseVyx), cas_);

    const std::vector<std::string> attendues = {
        "classe 3A pp=DUPONT",
        "cours MATHS p5 d1",
        "dans 3A DURAND Lea du 0 au 364",
        "dans 3A DURAND Tom du 0 au 364",
        "dans LATIN DURAND Lea du 0",
        "groupe LATIN",
        "matiere FRANC/FRANCAIS",
        "matiere MATHS/MATHEMATIQUES",
        "professeur DUPONT Jean",
    };
    EXPECT_EQ(Lignes(Structure()), Lignes(attendues));
    const auto historique = Historique();
    EXPECT_EQ(std::count(historique.begin(), historique.end(), "2 0"), 1);
    test::SauverImage(f, "construction-vyx-base-construite-" + qui);

    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(chemin, false)) << (messages.empty() ? "" : messages.back());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(Lignes(Structure()), Lignes(attendues));
    const auto relu = Historique();
    EXPECT_EQ(std::count(relu.begin(), relu.end(), "2 0"), 1);
}

// The product's constants file cut short: the build says so, builds nothing and saves nothing; no
// base is left open, not even the empty one made for the build.
TEST_F(ConstructionVyxFenetre, UnFichierDuProduitRefuseNeConstruitRien) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    QTemporaryDir produit;
    ASSERT_TRUE(produit.isValid());
    const QString source = QDir::fromNativeSeparators(QString::fromStdString(cas_));
    for (const QString& nom : QDir(source).entryList(QDir::Files)) ASSERT_TRUE(QFile::copy(source + "/" + nom, produit.filePath(nom)));
    QFile constantes(produit.filePath("VYX_CONSTANTE.DBF"));
    ASSERT_TRUE(constantes.exists());
    ASSERT_TRUE(constantes.resize(constantes.size() - 40));
    EcrireParametreSession(kSessionBaseVyx, QDir::toNativeSeparators(produit.path()).toStdString());
    const std::string chemin = dossier.filePath("Construite.TVL").toStdString();
    CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(chemin);
    };
    int choisis = 0;
    test::Repondeur<TFicheAssistantConstructionBase> assistant([&](TFicheAssistantConstructionBase* a) {
        Cliquer(a->RBConstructionVYX);
        QTest::mouseClick(a->BtnConstruire, Qt::LeftButton);
    });
    test::Repondeur<TFicheBasesGEP1> choix([&](TFicheBasesGEP1* f) {
        ++choisis;
        QTest::mouseClick(f->BoutonCharger, Qt::LeftButton);
    });
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    messages.clear();
    QTest::mouseClick(f->Logo->ButtonCreerBase, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    TVL_ATTENDRE_QUE(choisis == 1 && !BaseChargee());
    EXPECT_EQ(choisis, 1);
    EXPECT_FALSE(BaseChargee());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(chemin))) << "nothing saved";
    bool dit = false;
    for (const std::string& m : messages) dit = dit || m.find("VYX_CONSTANTE.DBF") != std::string::npos;
    EXPECT_TRUE(dit) << ::testing::PrintToString(messages);
}

// The timetable product's import from the menu: its notice, the chooser on the folder, the
// timetable ticked, the button runs the driver; the product's calendar questions answered Yes, the
// first correspondence form is cancelled: the import is abandoned and every table file is as it
// was, the import journalled all the same. Run again for new teachers alone, whose form has no
// cancel, and validated: the product's teacher is made, and kept after a save and a new opening.
TEST_F(ConstructionVyxFenetre, LImportDuMenuAnnuleParUneCorrespondance) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_EQ(Professeurs("DUPONT"), 0u) << "the demonstration base has no teacher of that name";
    ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        return int((boutons & mbOui) ? vcl::mrYes : vcl::mrOk);
    };
    const std::string qui = CodeUtilisateurCourant;
    const std::map<std::string, QByteArray> avant = Fichiers();
    const size_t lignesAvant = Historique().size();
    int tag = 0;
    int avis = 0, choix = 0, formes = 0;
    test::Repondeur<TFicheMessageConstruireBaseVyx> notice([&](TFicheMessageConstruireBaseVyx* m) {
        ++avis;
        EXPECT_EQ(m->Type(), kImportDonneesVyx);
        QTest::mouseClick(m->BtnValiderConstruire, Qt::LeftButton);
    });
    test::Repondeur<TFicheBasesGEP1> chooser([&](TFicheBasesGEP1* f) {
        ++choix;
        EXPECT_EQ(f->Mode(), kImportDonneesVyx);
        EXPECT_EQ(f->RepertoireSelectionne(), cas_);
        Cliquer(f->CBVyx[tag]);
        EXPECT_EQ(ImportVyx().DonneesAImporter, tag == 0 ? kDonneesEmploiDuTemps | kDonneesAbsencesProfesseurs : kDonneesProfesseurs);
        EXPECT_TRUE(f->BoutonCharger->isEnabled());
        QTest::mouseClick(f->BoutonCharger, Qt::LeftButton);
    });
    test::Repondeur<TFicheCorrespondanceVyx> forme([&](TFicheCorrespondanceVyx* c) {
        ++formes;
        EXPECT_GE(c->NombreLignes(), 1);
        const bool annuler = tag == 0;
        EXPECT_EQ(c->BoutonAnnulerImport->isVisible(), annuler);
        if (!annuler) {
            EXPECT_EQ(c->Genre(), kFicheCorrespondanceProfesseurs);
        }
        test::SauverImage(c, "import-vyx-correspondance-" + std::to_string(c->Genre()) + (annuler ? "-annulee-" : "-validee-") + qui);
        QTest::mouseClick(annuler ? c->BoutonAnnulerImport : c->BoutonValider, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(Commande("CmdImporterDonneesVyx"));
    TVL_ATTENDRE_QUE(formes == 1);
    ASSERT_EQ(formes, 1);
    TVL_ATTENDRE_QUE(!FicheBasesGEP1 || !FicheBasesGEP1->isVisible());
    ASSERT_TRUE(!FicheBasesGEP1 || !FicheBasesGEP1->isVisible());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(avis, 1);
    EXPECT_EQ(choix, 1);
    EXPECT_EQ(Ecarts(avant), "");
    EXPECT_EQ(Professeurs("DUPONT"), 0u);
    const auto historique = Historique();
    ASSERT_EQ(historique.size(), lignesAvant + 2) << "the abandoned import is journalled";
    EXPECT_EQ(historique[lignesAvant], "2 1");
    EXPECT_EQ(historique[lignesAvant + 1], "2 5");

    tag = 3;
    ASSERT_NO_FATAL_FAILURE(Commande("CmdImporterDonneesVyx"));
    TVL_ATTENDRE_QUE(formes == 2);
    ASSERT_EQ(formes, 2);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(Professeurs("DUPONT"), 1u);
    ASSERT_NO_FATAL_FAILURE(Commande("CmdEnregistrer", "MenuFichier"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(Professeurs("DUPONT"), 1u);
    const auto relu = Historique();
    EXPECT_EQ(relu.back(), "2 6");
}

// The import-from date typed in the chooser's picker for the timetable product's import is the one
// the driver imports from, once the product's files are read: a day of the school year as typed,
// a day outside it replaced by the year's first day.
TEST_F(ConstructionVyxFenetre, LaDateDImportTapeeEstCelleDeLImport) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        return int((boutons & mbOui) ? vcl::mrYes : vcl::mrOk);
    };
    const CalendrierBase c = LireCalendrier();
    const struct {
        const char* Cas;
        double Tapee;
        double Attendue;
    } cas[] = {{"dans l'annee", c.PremierJour + 45, c.PremierJour + 45}, {"avant l'annee", c.PremierJour - 20, c.PremierJour}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Cas);
        double vue = -1;
        test::Repondeur<TFicheMessageConstruireBaseVyx> notice(
            [&](TFicheMessageConstruireBaseVyx* m) { QTest::mouseClick(m->BtnValiderConstruire, Qt::LeftButton); });
        test::Repondeur<TFicheBasesGEP1> chooser([&](TFicheBasesGEP1* f) {
            Cliquer(f->CBVyx[0]);
            ASSERT_TRUE(f->DateImportVYX->isVisible() && f->DateImportVYX->isEnabled());
            int32_t a = 0, m = 0, j = 0;
            DecoderDate(k.Tapee, a, m, j);
            // each section of the picker selected, then typed over
            f->DateImportVYX->setFocus();
            for (const auto& [section, texte] : {std::pair{QDateTimeEdit::YearSection, QString::number(a)},
                                                 std::pair{QDateTimeEdit::MonthSection, QString("%1").arg(m, 2, 10, QChar('0'))},
                                                 std::pair{QDateTimeEdit::DaySection, QString("%1").arg(j, 2, 10, QChar('0'))}}) {
                f->DateImportVYX->setSelectedSection(section);
                QTest::keyClicks(f->DateImportVYX, texte);
            }
            EXPECT_EQ(f->DateImportVYX->date(), QDate(a, m, j));
            QTest::mouseClick(f->BoutonCharger, Qt::LeftButton);
        });
        test::Repondeur<TFicheCorrespondanceVyx> forme([&](TFicheCorrespondanceVyx* f) {
            vue = ImportVyx().DateDebutImport;
            QTest::mouseClick(f->BoutonAnnulerImport, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(Commande("CmdImporterDonneesVyx"));
        TVL_ATTENDRE_QUE(vue >= 0);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(vue, k.Attendue);
    }
}
#endif

// A teacher logged in at the teacher's entry is not offered the products' builds and imports, which
// the supervisor is; nor is a user of a consultation group.
TEST_F(ConstructionVyxFenetre, NiLEnseignant) {
    const char* const commandes[] = {"CmdConstruireBaseVYX", "CmdConstruireBaseDm", "CmdImporterDonneesVyx", "CmdImporterDonneesDm"};
    {
        ::essai::ConnexionNotes connexion;
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
        for (const char* id : commandes) EXPECT_TRUE(Offerte(id)) << "the supervisor: " << id;
        constexpr uint32_t kProfesseur = 2;
        ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kProfesseur));
        ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kProfesseur, true));
        for (const char* id : commandes) {
            EXPECT_FALSE(RegistreCoquille().Active(id)) << "a teacher: " << id;
            EXPECT_FALSE(Offerte(id)) << "a teacher: " << id;
        }
    }
}

TEST_F(ConstructionVyxFenetre, NiLaConsultation) {
    const char* const commandes[] = {"CmdConstruireBaseVYX", "CmdConstruireBaseDm", "CmdImporterDonneesVyx", "CmdImporterDonneesDm"};
    static constexpr ::essai::CompteEssai kLecteur{"LEC", "LECTEUR"};
    connexion_.emplace(std::vector<::essai::GroupeEssai>{{kLecteur, "Lecteurs", ngConsultation, ::essai::SeulsDroits({})}});
    ASSERT_TRUE(connexion_->Connecter(kLecteur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_EQ(ModeAcces, kAccesConsultation);
    for (const char* id : commandes) {
        EXPECT_FALSE(RegistreCoquille().Active(id)) << "consultation: " << id;
        EXPECT_FALSE(Offerte(id)) << "consultation: " << id;
    }
}

} // namespace tvl
