// The correspondence form of the timetable import, worked by a logged-in supervisor with the mouse
// and the keys over staged teachers: the rows it lists (a staged teacher already matched is not; one
// the table matches shows its counterpart; two of the same names share a row), a pick in the
// selection dialog pre-selected on the row's first letters, a cancel there putting the row back to
// its action, "Valider" keeping the pairs in the base (checked once saved and opened again), and
// " Annuler l'importation" answering 2 with nothing kept. Pictures in build/test-artifacts.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/EcnDonnee.h"
#include "tables/emploidutemps/TvlCorrespondanceVyx.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "timetable/FicheCorrespondanceVyx.h"

using namespace tvl;

namespace {

// A work row as the list shows it: the imported names, then the counterpart cell's text.
struct LigneVue {
    std::string Nom, Second, Base;
    bool operator==(const LigneVue&) const = default;
};
void PrintTo(const LigneVue& l, std::ostream* os) { *os << l.Nom << "/" << l.Second << " -> " << l.Base; }

std::vector<LigneVue> LignesDe(TFicheCorrespondanceVyx* f) {
    std::vector<LigneVue> v;
    for (int i = 1; f->AllerALigne(i); ++i) {
        const LigneCorrespondanceVyx& l = f->LigneCourante();
        v.push_back({l.Nom.Texte(), l.Second.Texte(), l.CoteBase.Texte() + (l.SecondBase.Texte().empty() ? "" : "  " + l.SecondBase.Texte())});
    }
    return v;
}

QPoint CentreLigne(TVyxStringList* l, int ligne) {
    vcl::TRect r;
    l->RectangleCellule(0, l->FixedRows() + ligne - 1, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

LigneImportProfesseur Stage(int32_t ident, const std::string& nom, const std::string& prenom, uint32_t match = 0) {
    LigneImportProfesseur p{};
    p.Ident = ident;
    p.Professeur = match;
    p.Nom.Affecter(nom);
    p.Prenom.Affecter(prenom);
    return p;
}

std::optional<LigneImportProfesseur> Stage(int32_t ident) {
    EnregistrementCourant<LigneImportProfesseur>(ImportProfesseurs).Ident = ident;
    StockageChercherCle(ImportProfesseurs, kIndexImportIdent);
    if (StockageStatut != 1) return std::nullopt;
    return EnregistrementCourant<LigneImportProfesseur>(ImportProfesseurs);
}

class FicheCorrespondanceVyx_ : public ::testing::Test {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<CoquillePourDonnees> gardeDonnees{CoquilleDonnees};
    essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    essai::GardeCrochet<OuverturePourChargement> gardeChargement{OuvertureChargement};
    essai::GardeCrochet<OuverturePourEcriture> gardeEcriture{OuvertureEcriture};
    // the base file opened again leaves its grid's step behind, which the tests after this one read
    essai::GardeCrochet<PasGrilleHoraire> gardeGrille{GrilleHoraireBase};
    QTemporaryDir dossier{QDir::tempPath() + "/tavelin-XXXXXX"};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    std::vector<std::string> messages;
    uint32_t martin = 0, martinez = 0, durand = 0;       // idents
    uint32_t numeroMartin = 0, numeroMartinez = 0;       // record numbers
    int importes = 0;

    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        const auto professeur = [](const char* nom, const char* prenom, uint32_t& ident, uint32_t* numero) {
            ASSERT_TRUE(CreerProfesseur(nom, prenom));
            ident = ProfesseurCourant().Ident;
            if (numero) *numero = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        };
        professeur("MARTIN", "Jean", martin, &numeroMartin);
        professeur("MARTINEZ", "Paul", martinez, &numeroMartinez);
        professeur("DURAND", "Luc", durand, nullptr);
        ASSERT_TRUE(CreerCorrespondance(durand, "LEGRAND", "Max", kCorrespondanceProfesseur));
        ASSERT_TRUE(StockagesImportCreer());
        for (const LigneImportProfesseur& p : {Stage(10, "MARTIN", "J."), Stage(11, "DUPONT", "Anne"), Stage(12, "DURAND", "Luc", durand),
                                               Stage(13, "DUPONT", "Anne"), Stage(14, "LEGRAND", "Max")})
            ASSERT_TRUE(AjouterLigneImport(ImportProfesseurs, p));
    }
    void TearDown() override {
        OptionsSelection[8].Extrait = false;
        StockagesImportLiberer();
        if (BaseChargee()) FermerBase();
    }
    // DUPONT is a teacher the import would not create: its action is to ignore it.
    ImportPourCorrespondance Import() {
        ImportPourCorrespondance i;
        i.CoursImportes = true;
        i.ProfesseurACreer = [](const LigneImportProfesseur& p) { return p.Nom.Texte() != "DUPONT"; };
        i.ImporterProfesseurs = [this] { ++importes; };
        return i;
    }
    void EnregistrerEtRouvrir() {
        StockagesImportLiberer();
        const std::string chemin = dossier.path().toStdString() + "/Correspondances.TVL";
        InstallerCrochetsFichiers();
        CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        ASSERT_TRUE(EnregistrerBaseSous({})) << (messages.empty() ? "" : messages.back());
        FermerBase();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ASSERT_TRUE(OuvrirBase(chemin, false)) << (messages.empty() ? "" : messages.back());
    }
};

// MARTIN J. picked with the keys on the pre-selected MARTIN Jean; DUPONT given MARTINEZ with the
// mouse, then cancelled back to its action; LEGRAND taken back from its counterpart by the dialog's
// first row; "Valider" with the mouse.
TEST_F(FicheCorrespondanceVyx_, ChoixAnnulationEtValidation) {
    const std::string ajouter = TraduireCle("EcnCorrespondanceVyxAjouterProf"), ignorer = TraduireCle("EcnCorrespondanceVyxIgnorerProf");
    std::vector<LigneVue> avant, apres;
    std::vector<uint32_t> preselections;
    std::string titreDialogue;
    bool annulerVisible = false;
    int dialogues = 0;
    // each answer of the selection dialog, in order
    std::vector<std::function<void(TFicheSelection*)>> reponses{
        [&](TFicheSelection* s) {
            titreDialogue = vcl::QStringToAnsi(s->windowTitle());
            test::SauverImage(s, "FicheCorrespondanceVyx-selection-superviseur");
            QTest::keyClick(s->ListeSelection->Liste->Client(), Qt::Key_Return);
        },
        [&](TFicheSelection* s) {
            TVyxStringList* l = s->ListeSelection->Liste;
            const int ligne = PositionElementSelection(numeroMartinez);
            ASSERT_GT(ligne, 0);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, ligne));
            QTest::mouseClick(s->BoutonValider, Qt::LeftButton, {}, s->BoutonValider->rect().center());
        },
        [&](TFicheSelection* s) { QTest::keyClick(s, Qt::Key_Escape); },
        [&](TFicheSelection* s) {
            TVyxStringList* l = s->ListeSelection->Liste;
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 1));
            QTest::mouseClick(s->BoutonValider, Qt::LeftButton, {}, s->BoutonValider->rect().center());
        },
    };
    test::Repondeur<TFicheSelection> dialogue([&](TFicheSelection* s) {
        const std::vector<uint32_t> choisis = ElementsChoisis();
        preselections.push_back(choisis.empty() ? 0 : choisis.front());
        if (size_t(dialogues) < reponses.size()) reponses[size_t(dialogues)](s);
        ++dialogues;
    });
    test::Repondeur<TFicheCorrespondanceVyx> fiche([&](TFicheCorrespondanceVyx* f) {
        avant = LignesDe(f);
        annulerVisible = f->BoutonAnnulerImport->isVisible();
        test::SauverImage(f, "FicheCorrespondanceVyx-professeurs-superviseur");
        TVyxStringList* l = f->ListeCorrespondance->Liste;
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 3)); // MARTIN J.
        QApplication::processEvents();
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 1)); // DUPONT Anne
        QApplication::processEvents();
        EXPECT_EQ(Stage(11)->Professeur, martinez) << "the staged teacher takes the pick";
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 1));
        QApplication::processEvents();
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 2)); // LEGRAND Max
        QApplication::processEvents();
        apres = LignesDe(f);
        test::SauverImage(f, "FicheCorrespondanceVyx-professeurs-choisis-superviseur");
        QTest::mouseClick(f->BoutonValider, Qt::LeftButton, {}, f->BoutonValider->rect().center());
    });
    const int resultat = OuvrirCorrespondanceVyx(kFicheCorrespondanceProfesseurs, kModeCorrespondanceVyx, Import());

    EXPECT_EQ(avant, (std::vector<LigneVue>{{"DUPONT", "Anne", ignorer}, {"LEGRAND", "Max", "DURAND  Luc"}, {"MARTIN", "J.", ajouter}}));
    EXPECT_TRUE(annulerVisible);
    EXPECT_EQ(dialogues, 4);
    EXPECT_EQ(titreDialogue, TraduireCle("EcnSelectionCorrespondanceProfesseurs"));
    ASSERT_GE(preselections.size(), 1u);
    EXPECT_EQ(preselections[0], numeroMartin) << "the first teacher at or after MAR";
    EXPECT_EQ(apres, (std::vector<LigneVue>{{"DUPONT", "Anne", ignorer}, {"LEGRAND", "Max", ajouter}, {"MARTIN", "J.", "MARTIN  Jean"}}));
    EXPECT_EQ(resultat, 1);
    EXPECT_EQ(importes, 1);
    EXPECT_EQ(FicheCorrespondanceVyx, nullptr) << "the form is freed";

    // the staging: MARTIN J. now the base's MARTIN Jean, DUPONT and LEGRAND back to their own names
    ASSERT_TRUE(Stage(10));
    EXPECT_EQ(Stage(10)->Professeur, martin);
    EXPECT_EQ(Stage(10)->Prenom.Texte(), "Jean");
    EXPECT_EQ(Stage(11)->Professeur, 0u);
    EXPECT_EQ(Stage(11)->Nom.Texte(), "DUPONT");
    EXPECT_EQ(Stage(13)->Professeur, 0u) << "listed once, under the first of its names";
    EXPECT_EQ(Stage(14)->Professeur, 0u);
    EXPECT_EQ(Stage(12)->Professeur, durand) << "a matched teacher is left alone";

    EnregistrerEtRouvrir();
    EXPECT_EQ(ChercherCorrespondanceVyx("MARTIN", "J.", kCorrespondanceProfesseur), martin);
    EXPECT_EQ(ChercherCorrespondanceVyx("DUPONT", "Anne", kCorrespondanceProfesseur), std::nullopt);
    EXPECT_EQ(ChercherCorrespondanceVyx("LEGRAND", "Max", kCorrespondanceProfesseur), durand) << "validating deletes no entry";
    EXPECT_EQ(CorrespondancesVyxNombre(), 2u);
}

// " Annuler l'importation" closes with 2 and keeps nothing, not even a pair picked before it.
TEST_F(FicheCorrespondanceVyx_, AnnulerLImportationRendDeux) {
    test::Repondeur<TFicheSelection> dialogue([](TFicheSelection* s) { QTest::keyClick(s->ListeSelection->Liste->Client(), Qt::Key_Return); });
    test::Repondeur<TFicheCorrespondanceVyx> fiche([](TFicheCorrespondanceVyx* f) {
        TVyxStringList* l = f->ListeCorrespondance->Liste;
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 3));
        QApplication::processEvents();
        ASSERT_TRUE(f->AllerALigne(3));
        EXPECT_NE(f->LigneCourante().Entite, 0u) << "picked";
        QTest::mouseClick(f->BoutonAnnulerImport, Qt::LeftButton, {}, f->BoutonAnnulerImport->rect().center());
    });
    EXPECT_EQ(OuvrirCorrespondanceVyx(kFicheCorrespondanceProfesseurs, kModeCorrespondanceVyx, Import()), 2);
    EXPECT_EQ(importes, 0);
    EXPECT_EQ(CorrespondancesVyxNombre(), 1u);
    EXPECT_EQ(ChercherCorrespondanceVyx("MARTIN", "J.", kCorrespondanceProfesseur), std::nullopt);
}

// Which forms offer to abandon the import, and the keys of their texts.
TEST_F(FicheCorrespondanceVyx_, BoutonDAbandonEtTextes) {
    struct {
        uint8_t Genre, Mode, TypeImport;
        bool Cours;
        bool Annuler;
        const char* Titre;
        const char* Explication1;
    } cas[] = {
        {kFicheCorrespondanceProfesseurs, kModeCorrespondanceVyx, 2, true, true, "EcnCorrespondanceVyxProfSansCorres", "EcnCorrespondanceVyxProf1"},
        {kFicheCorrespondanceProfesseurs, kModeCorrespondanceVyx, 2, false, false, "EcnCorrespondanceVyxProfSansCorres", "EcnCorrespondanceVyxProf1"},
        {kFicheCorrespondanceClasses, kModeCorrespondanceSconet, 0, false, true, "EcnCorrespondanceSconetClasseSansCorres", "EcnCorrespondanceSconetClasse1"},
        {kFicheCorrespondanceGroupes, kModeCorrespondanceSconet, 0, false, false, "EcnCorrespondanceSconetGroupeSansCorres", "EcnCorrespondanceSconetGroupe1"},
        {kFicheCorrespondanceMatieres, kModeCorrespondanceStsWeb, 0, false, true, "EcnCorrespondanceStsWebMatiereSansCorres", "EcnCorrespondanceStsWebMatiere"},
        {kFicheCorrespondanceProfesseurs, kModeCorrespondanceSconet, 0, false, false, "EcnCorrespondanceVyxProfSansCorres", "EcnCorrespondanceVyxProf1"},
        {kFicheCorrespondanceClasses, kModeCorrespondanceVyx, 6, false, false, "EcnCorrespondanceVyxDmClasseSansCorres", "EcnCorrespondanceVyxDmClasse1"},
    };
    for (const auto& c : cas) {
        ImportPourCorrespondance i;
        i.TypeImport = c.TypeImport;
        i.CoursImportes = c.Cours;
        TFicheCorrespondanceVyx f(c.Genre, c.Mode, i);
        EXPECT_EQ(!f.BoutonAnnulerImport->isHidden(), c.Annuler) << c.Titre;
        EXPECT_EQ(f.LabelTitre->Caption(), TraduireCle(c.Titre));
        EXPECT_NE(TraduireCle(c.Titre), c.Titre) << "a text in lang/fr";
        EXPECT_EQ(f.LabelExplication[0]->Caption(), TraduireCle(c.Explication1));
        EXPECT_NE(TraduireCle(c.Explication1), c.Explication1);
    }
}

// The pre-selection: the first teacher at or after the row's first three letters, with the
// extracted-only option the first extracted one; a class's whole name, one back when the one found
// does not begin as the row does.
TEST_F(FicheCorrespondanceVyx_, PreselectionDesEntites) {
    {
        TFicheCorrespondanceVyx f(kFicheCorrespondanceProfesseurs, kModeCorrespondanceVyx, Import());
        ASSERT_TRUE(f.AllerALigne(3));
        EXPECT_EQ(f.ProposerEntiteBase(), numeroMartin);
        ASSERT_TRUE(ProfesseursTrouverParIdent(martin));
        ASSERT_TRUE(ModifierExtraitProfesseur(false));
        ASSERT_TRUE(ProfesseursTrouverParIdent(martinez));
        ASSERT_TRUE(ModifierExtraitProfesseur(true));
        OptionsSelection[8].Extrait = true;
        ASSERT_TRUE(f.AllerALigne(3));
        EXPECT_EQ(f.ProposerEntiteBase(), numeroMartinez);
    }
    std::vector<uint32_t> classes;
    for (const char* nom : {"4A", "5A", "5B", "6EME B"}) {
        ASSERT_TRUE(CreerClasse(nom));
        classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
    }
    int32_t ident = 30;
    for (const char* nom : {"5C", "6EME A", "5A"}) {
        LigneImportClasse c{};
        c.Ident = ident++;
        c.Nom.Affecter(nom);
        ASSERT_TRUE(AjouterLigneImport(ImportClasses, c));
    }
    TFicheCorrespondanceVyx f(kFicheCorrespondanceClasses, kModeCorrespondanceVyx, {});
    // rows in name order: 5A found; 5C finds 6EME B, which does not begin so, and steps back to 5B;
    // 6EME A finds 6EME B, which begins as it does
    struct {
        int Ligne;
        uint32_t Attendu;
    } cas[] = {{1, classes[1]}, {2, classes[2]}, {3, classes[3]}};
    for (const auto& c : cas) {
        ASSERT_TRUE(f.AllerALigne(c.Ligne));
        EXPECT_EQ(f.ProposerEntiteBase(), c.Attendu) << f.LigneCourante().Nom.Texte();
    }
}


// The pupils' import (mode 0): "Valider" creates a class for each row left without a counterpart,
// not for one the table already matched (it would be there twice).
TEST_F(FicheCorrespondanceVyx_, ClassesCreeesALaValidation) {
    ASSERT_TRUE(CreerClasse("SIXIEME B"));
    const uint32_t sixiemeB = ClasseCourante().Ident;
    ASSERT_TRUE(CreerCorrespondance(sixiemeB, "6B", "", kCorrespondanceClasse));
    int32_t ident = 40;
    for (const char* nom : {"6A", "6B"}) {
        LigneImportClasse c{};
        c.Ident = ident++;
        c.Nom.Affecter(nom);
        ASSERT_TRUE(AjouterLigneImport(ImportClasses, c));
    }
    const auto classes = [] {
        std::vector<std::string> v;
        UniteClasses().Parcourir(UniteClasses().Description().IndexNom, [&] {
            if (!ClasseCourante().Nom.Texte().empty()) v.push_back(ClasseCourante().Nom.Texte());
            return false;
        });
        return v;
    };
    std::vector<LigneVue> lignes;
    test::Repondeur<TFicheCorrespondanceVyx> fiche([&](TFicheCorrespondanceVyx* f) {
        lignes = LignesDe(f);
        test::SauverImage(f, "FicheCorrespondanceVyx-classes-eleves-superviseur");
        QTest::mouseClick(f->BoutonValider, Qt::LeftButton, {}, f->BoutonValider->rect().center());
    });
    EXPECT_EQ(OuvrirCorrespondanceVyx(kFicheCorrespondanceClasses, kModeCorrespondanceSconet, {}), 1);
    EXPECT_EQ(lignes, (std::vector<LigneVue>{{"6A", "", TraduireCle("EcnCorrespondanceVyxAjouterClasse")}, {"6B", "", "SIXIEME B"}}));
    EXPECT_EQ(classes(), (std::vector<std::string>{"6A", "SIXIEME B"}));
}

// A row's names are cut to 25 characters, the staging's and the base's hold 30: a row sent back to
// its action (a cancel in the dialog, its first row) gives the staged row its whole imported name,
// and a class made at validation takes it whole.
TEST_F(FicheCorrespondanceVyx_, NomsLongsGardesEntiers) {
    const std::string classeLongue = "SECONDE GENERALE TECHNOLOGIQ", libelleLong = "EDUCATION PHYSIQUE ET SPORTIVE";
    ASSERT_GT(classeLongue.size(), 25u);
    ASSERT_EQ(libelleLong.size(), 30u);
    ASSERT_TRUE(CreerClasse("TERMINALE"));
    ASSERT_TRUE(CreerMatiere("FRANCAIS", "FRA", 0, 0, false));
    LigneImportClasse c{};
    c.Ident = 50;
    c.Nom.Affecter(classeLongue);
    ASSERT_TRUE(AjouterLigneImport(ImportClasses, c));
    LigneImportMatiere m{};
    m.Ident = 60;
    m.Code.Affecter("EPS");
    m.Libelle.Affecter(libelleLong);
    ASSERT_TRUE(AjouterLigneImport(ImportMatieres, m));
    const auto stageClasse = [] {
        EnregistrementCourant<LigneImportClasse>(ImportClasses).Ident = 50;
        StockageChercherCle(ImportClasses, kIndexImportIdent);
        return StockageStatut == 1 ? EnregistrementCourant<LigneImportClasse>(ImportClasses).Nom.Texte() : std::string("?");
    };
    const auto stageMatiere = [] {
        EnregistrementCourant<LigneImportMatiere>(ImportMatieres).Ident = 60;
        StockageChercherCle(ImportMatieres, kIndexImportIdent);
        return StockageStatut == 1 ? EnregistrementCourant<LigneImportMatiere>(ImportMatieres).Libelle.Texte() : std::string("?");
    };

    // the class: Escape in the dialog, then "Valider" in the pupils' import
    std::string apresAnnulation;
    {
        test::Repondeur<TFicheSelection> dialogue([](TFicheSelection* s) { QTest::keyClick(s, Qt::Key_Escape); });
        test::Repondeur<TFicheCorrespondanceVyx> fiche([&](TFicheCorrespondanceVyx* f) {
            TVyxStringList* l = f->ListeCorrespondance->Liste;
            QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 1));
            QApplication::processEvents();
            apresAnnulation = stageClasse();
            QTest::mouseClick(f->BoutonValider, Qt::LeftButton, {}, f->BoutonValider->rect().center());
        });
        EXPECT_EQ(OuvrirCorrespondanceVyx(kFicheCorrespondanceClasses, kModeCorrespondanceSconet, {}), 1);
    }
    EXPECT_EQ(apresAnnulation, classeLongue);
    EXPECT_TRUE(ClassesPositionnerSurNom(classeLongue) && ClasseCourante().Nom.Texte() == classeLongue) << "the class made whole";

    // the subject: the dialog's first row
    std::string apresPremiere;
    {
        test::Repondeur<TFicheSelection> dialogue([](TFicheSelection* s) {
            TVyxStringList* l = s->ListeSelection->Liste;
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 1));
            QTest::mouseClick(s->BoutonValider, Qt::LeftButton, {}, s->BoutonValider->rect().center());
        });
        test::Repondeur<TFicheCorrespondanceVyx> fiche([&](TFicheCorrespondanceVyx* f) {
            TVyxStringList* l = f->ListeCorrespondance->Liste;
            QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 1));
            QApplication::processEvents();
            apresPremiere = stageMatiere();
            QTest::mouseClick(f->BoutonAnnulerImport, Qt::LeftButton, {}, f->BoutonAnnulerImport->rect().center());
        });
        ImportPourCorrespondance i;
        i.CoursImportes = true;
        EXPECT_EQ(OuvrirCorrespondanceVyx(kFicheCorrespondanceMatieres, kModeCorrespondanceVyx, i), 2);
    }
    EXPECT_EQ(apresPremiere, libelleLong);
}

} // namespace
