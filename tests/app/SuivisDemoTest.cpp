// The follow-ups of the demonstration base: each absence, lateness and meal absence made by the
// program's own routines comes with its one empty follow-up and takes it when it goes; a pupil's
// deletion leaves no follow-up of his behind; the follow-ups come back whole from a save.
//
// Then the follow-up page of the running program, used with the real mouse and keys by the
// administrator (each change read back from the base saved and opened again) and by a consulting
// user (nothing changes, every follow-up shown); pictures of both views and of the two dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "tables/Referentiels.h"
#include "BaseDemoEssai.h"
#include "MenusEssai.h"
#include "SuivisDemoEssai.h"
#include "controls/Ecran.h"
#include "basefile/OuvertureBase.h"
#include "objectdb/Traduction.h"
#include "schoollife/followup/ChoixActionSuivi.h"
#include "schoollife/followup/SaisieActionSuivi.h"
#include "admin/parameters/Parametres.h"
#include "basefile/CreationBase.h"
#include "basefile/NettoyageBase.h"
#include "recordstore/CoquillePourDonnees.h"
#include "tables/AdministrationPourDonnees.h"
#include "foundation/DateHeure.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {
namespace {

using Cle = std::tuple<uint8_t, uint32_t>;

const char* TagDuGenreSuivi(uint8_t genre) {
    switch (genre) {
    case kSuiviAbsence: return ".ABE";
    case kSuiviRetard: return ".RET";
    case kSuiviAbsenceRepas: return ".ABR";
    default: return ".EVE";
    }
}

// Every follow-up by (kind, fact); and the follow-ups whose fact the base lacks.
struct EtatSuivisDemoTest {
    std::map<Cle, uint32_t> ParFait;
    uint32_t Orphelins = 0, Total = 0;
};

EtatSuivisDemoTest LireSuivis() {
    EtatSuivisDemoTest e;
    ParcourirNumeros(UniteSuivis().Table(), [&] {
        const Suivi& s = SuiviCourant();
        ++e.Total;
        ++e.ParFait[{s.Genre, s.Reference}];
        TUniteTable* fait = UniteParTag(TagDuGenreSuivi(s.Genre));
        uint8_t octet = 0;
        if (s.Genre != kSuiviEvenement && !(fait && StockageLireRecord(fait->Table(), s.Reference, &octet, 1))) ++e.Orphelins;
        return false;
    });
    return e;
}

class SuivisDemo : public essai_demo::BaseDemoOuverte {};

TEST_F(SuivisDemo, ChaqueFaitAvecSonSuiviEtSansLui) {
    const EtatSuivisDemoTest avant = LireSuivis();
    EXPECT_EQ(avant.Orphelins, 0u) << "every follow-up read names a fact of the base";
    uint32_t eleve = 0;
    ParcourirNumeros(UniteAbsences().Table(), [&] { return (eleve = AbsenceCourante().Eleve) != 0; });
    ASSERT_NE(eleve, 0u);
    double jour = PremiereDate() + 200;
    while (CalculerIndiceJourDate(jour) != 2) jour += 1;
    uint32_t place = 0;
    ASSERT_TRUE(EssayerConvertirDateEnPlace(jour, place));
    struct Cas {
        const char* Nom;
        uint8_t Genre;
        const char* Tag;
        bool (*Creer)(uint32_t eleve, uint32_t place, double jour);
        void (*Supprimer)();
    } cas[] = {
        {"absence", kSuiviAbsence, ".ABE", [](uint32_t e, uint32_t p, double) { return AbsenceCreer(e, 0, p + 1, p + 2, 0); },
         [] { ASSERT_TRUE(AbsenceSupprimer()); }},
        {"lateness", kSuiviRetard, ".RET", [](uint32_t e, uint32_t p, double) { return RetardCreer(e, p + 4, 0, 0, "", 5); },
         [] { ASSERT_TRUE(RetardSupprimer()); }},
        {"meal absence", kSuiviAbsenceRepas, ".ABR", [](uint32_t e, uint32_t, double j) { return CreerAbsenceRepas(e, 1, j); },
         [] { SupprimerAbsenceRepas(); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(c.Creer(eleve, place, jour));
        TUniteTable& unite = *UniteParTag(c.Tag);
        const uint32_t fait = NumeroCourant(unite);
        const std::vector<uint32_t> suivis = SuivisDuFait(c.Genre, fait);
        ASSERT_EQ(suivis.size(), 1u);
        const auto suivi = LireEnregistrement<Suivi>(suivis.front());
        ASSERT_TRUE(suivi);
        EXPECT_FALSE(SuiviEstTraite(*suivi));
        EXPECT_EQ(LireSuivis().Total, avant.Total + 1);
        ASSERT_TRUE(StockageAllerAuRecord(unite.Table(), fait));
        c.Supprimer();
        EXPECT_EQ(LireSuivis().ParFait, avant.ParFait) << "its follow-up went with it";
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(SuivisDemo, LEleveSupprimeNeLaisseAucunSuivi) {
    // the pupil whose facts have the most follow-ups
    std::map<uint32_t, uint32_t> parEleve;
    ParcourirNumeros(UniteSuivis().Table(), [&] {
        const Suivi& s = SuiviCourant();
        uint32_t eleve = 0;
        if (s.Genre == kSuiviAbsence) eleve = LireEnregistrement<Absence>(s.Reference).value_or(Absence{}).Eleve;
        if (s.Genre == kSuiviRetard) eleve = LireEnregistrement<Retard>(s.Reference).value_or(Retard{}).Eleve;
        if (s.Genre == kSuiviAbsenceRepas) eleve = LireEnregistrement<AbsenceRepas>(s.Reference).value_or(AbsenceRepas{}).Eleve;
        if (eleve) ++parEleve[eleve];
        return false;
    });
    ASSERT_FALSE(parEleve.empty()) << "the base has follow-ups";
    auto plus = parEleve.begin();
    for (auto i = parEleve.begin(); i != parEleve.end(); ++i)
        if (i->second > plus->second) plus = i;
    const uint32_t total = LireSuivis().Total;
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), plus->first));
    SupprimerEleve();
    const EtatSuivisDemoTest apres = LireSuivis();
    EXPECT_EQ(apres.Total, total - plus->second);
    EXPECT_EQ(apres.Orphelins, 0u);
}

TEST_F(SuivisDemo, SauveesPuisRelues) {
    const EtatSuivisDemoTest avant = LireSuivis();
    const uint32_t compteur = UniteSuivis().Compteur();
    const std::string chemin = dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString();
    ASSERT_TRUE(EnregistrerBase(0));
    FermerBase();
    ASSERT_TRUE(OuvrirBase(chemin, false));
    EXPECT_EQ(LireSuivis().ParFait, avant.ParFait);
    EXPECT_EQ(UniteSuivis().Compteur(), compteur);
}

// The next year's base keeps no follow-up of the absences and lateness it empties, nor of the
// pupil events: only the meal absences' stay, each with its meal absence.
TEST_F(SuivisDemo, LAnneeSuivanteNeGardeQueLesSuivisDesRepas) {
    const std::string chemin = dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString();
    const std::string suivante = dossier.filePath("Suivante.TVL").toStdString();
    FermerBase();
    ::essai::GardeCrochet<AdministrationPourDonnees> administration(AdministrationDonnees);
    ::essai::GardeCrochet<CoquillePourDonnees> coquille(CoquilleDonnees);
    ::essai::GardeCrochet<OptionsNettoyage> nettoyage(OptionsNettoyageBase);
    AdministrationDonnees.ConstruireDepuisAnneePrecedente = [] {
        OptionsNettoyageBase.PremierJour = PremiereDate() + 365;
        return true;
    };
    CoquilleDonnees.ChoisirFichierEnregistrement = [suivante](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(suivante);
    };
    ASSERT_TRUE(OuvrirBase(chemin, true));
    const EtatSuivisDemoTest apres = LireSuivis();
    EXPECT_EQ(apres.Orphelins, 0u);
    for (const auto& [cle, nombre] : apres.ParFait) EXPECT_EQ(std::get<0>(cle), kSuiviAbsenceRepas) << nombre;
    EXPECT_EQ(UniteAbsences().Compter() + UniteRetards().Compter(), 0u);
}

// ---------------------------------------------------------------- the follow-up page with the mouse

using essai_demo::QuiSuivisDemo;

// The two-list chooser answered by a script: the lists it showed kept, the kind picked in the sendings
// or the receptions list by a click on its label (0 in the receptions: "none"), or Cancel; a picture
// of it first when named.
struct ReponseChoixSuivisDemo {
    bool Annuler = false;
    bool Reception = false;
    uint32_t Action = 0;
    std::string Photo;
};
struct ChoixVusSuivisDemo {
    bool Envois = false, Receptions = false;
    std::vector<uint32_t> ListeReceptions;
};

void RepondreChoixSuivisDemo(TFicheDoubleSelection* f, const ReponseChoixSuivisDemo& r, std::vector<ChoixVusSuivisDemo>& vus) {
    vus.push_back({f->EnvoisMontres, f->ReceptionsMontrees, f->Receptions});
    if (!r.Photo.empty()) {
        const QString png = ::essai::DossierArtefacts() + "/" + QString::fromStdString(r.Photo) + ".png";
        EXPECT_TRUE(f->grab().save(png, "PNG")) << png.toStdString();
    }
    if (r.Annuler) {
        QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
        return;
    }
    TVyxStringList* l = r.Reception ? f->ListeDoubleSelection2 : f->ListeDoubleSelection;
    const std::vector<uint32_t>& v = r.Reception ? f->Receptions : f->Envois;
    int ligne = 0;
    for (size_t i = 0; i < v.size() && !ligne; ++i)
        if (v[i] == r.Action) ligne = int(i) + 1;
    ASSERT_GT(ligne, 0) << "kind " << r.Action << " not listed";
    vcl::TRect c;
    l->RectangleCellule(1, ligne + l->FixedRows() - 1, c);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
    QApplication::processEvents();
    if (f->isVisible()) QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
}

class SuivisEcranDemo : public essai_demo::SuivisSurDemo {
public:
    // The cell clicked or double-clicked while the chooser is answered; what it showed.
    std::vector<ChoixVusSuivisDemo> AvecChoix(const ReponseChoixSuivisDemo& r, const std::function<void()>& geste) {
        std::vector<ChoixVusSuivisDemo> vus;
        test::Repondeur<TFicheDoubleSelection> repondeur([&](TFicheDoubleSelection* d) { RepondreChoixSuivisDemo(d, r, vus); });
        geste();
        return vus;
    }
};

// The "add" mark of a fact's row takes a click from its first pixel to its 18th, in the page as the
// program lays it out; beside it, and on an action row, a click opens nothing. A chooser cancelled
// leaves no row and no follow-up; a telephone call picked in it is the fact's new follow-up, dated
// today, guardian 1 as interlocutor, the fact expanded, read back from the base saved.
TEST_F(SuivisEcranDemo, UneActionAjouteeParUnClicDansLesPremiersPixels) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(QuiSuivisDemo::Administrateur));
    ASSERT_NO_FATAL_FAILURE(AtteindreVueDeLEleve());
    const uint32_t racineA1 = Racine(kSuiviAbsence, a1), racineM1 = Racine(kSuiviAbsenceRepas, m1);
    ASSERT_GT(PositionLigneSuivi(racineA1), 0u);
    ASSERT_GT(PositionLigneSuivi(s1), 0u) << "A2 expanded";
    const uint32_t suivis = SuivisNombre();
    const int rangees = Rangees();
    ASSERT_EQ(rangees, int(LignesSuivisNombre()));
    struct Cas {
        const char* Nom;
        uint32_t Suivi;
        int X;
        bool Choix;
    };
    const Cas cas[] = {{"M1 x=0", racineM1, 0, false}, {"M1 x=1", racineM1, 1, true},  {"M1 x=18", racineM1, 18, true},
                       {"M1 x=19", racineM1, 19, false}, {"S1 x=5", s1, 5, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const auto vus = AvecChoix({true, false, 0, ""}, [&] { Cliquer(c.Suivi, "ColDate", c.X); });
        EXPECT_EQ(vus.size(), c.Choix ? 1u : 0u);
        EXPECT_EQ(SuivisNombre(), suivis);
        EXPECT_EQ(Rangees(), rangees) << "the row added for the cancelled chooser went";
        EXPECT_EQ(LignesSuivisNombre(), uint32_t(rangees));
        EXPECT_EQ(SuivisDuFait(kSuiviAbsenceRepas, m1).size(), 1u);
        EXPECT_TRUE(messages.empty()) << messages.front();
    }

    const auto vus = AvecChoix({false, false, telephone, "suivis-choix-action-administrateur"}, [&] { Cliquer(racineA1, "ColDate", 9); });
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_TRUE(vus.front().Envois && vus.front().Receptions) << "both lists";
    EXPECT_EQ(std::count(vus.front().ListeReceptions.begin(), vus.front().ListeReceptions.end(), 0u), 0) << "no none beside the sendings";
    const std::vector<uint32_t> deA1 = SuivisDuFait(kSuiviAbsence, a1);
    ASSERT_EQ(deA1.size(), 2u);
    const uint32_t ajoute = deA1.back();
    Suivi s = Lire(ajoute);
    EXPECT_EQ(s.ActionEnvoi, telephone);
    EXPECT_EQ(std::floor(s.DateEnvoi), std::floor(double(Maintenant())));
    EXPECT_EQ(s.ActionReception, 0u);
    EXPECT_NE(s.InterlocuteurEnvoi.Texte().find("BLANC"), std::string::npos) << s.InterlocuteurEnvoi.Texte();
    EXPECT_EQ(Lire(racineA1).Deploye, 1);
    ASSERT_GT(PositionLigneSuivi(ajoute), 0u) << "its row in the list";
    EXPECT_EQ(LigneSuiviALaPosition(PositionLigneSuivi(ajoute))->Action, telephone);
    EXPECT_EQ(Rangees(), int(LignesSuivisNombre()));
    EXPECT_EQ(SuivisNombre(), suivis + 1);

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    ASSERT_EQ(SuivisDuFait(kSuiviAbsence, a1), deA1);
    s = Lire(ajoute);
    EXPECT_EQ(s.ActionEnvoi, telephone);
    EXPECT_EQ(s.InterlocuteurEnvoi.Texte().empty(), false);
    EXPECT_EQ(Lire(racineA1).Deploye, 1);
    EXPECT_EQ(SuivisNombre(), suivis + 1);
}

// "None" picked as the reception of a follow-up without sending (the letter A2's family sent): the
// chooser offers the receptions alone with their "none" first, and the follow-up goes with its row;
// the call beside it stays. Read back from the base saved.
TEST_F(SuivisEcranDemo, AucuneReceptionSupprimeUnSuiviSansEnvoi) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(QuiSuivisDemo::Administrateur));
    ASSERT_NO_FATAL_FAILURE(AtteindreVueDeLEleve());
    const auto vus = AvecChoix({false, true, 0, ""}, [&] { DoubleCliquer(s2, "ColActionReponse"); });
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_FALSE(vus.front().Envois);
    EXPECT_TRUE(vus.front().Receptions);
    ASSERT_FALSE(vus.front().ListeReceptions.empty());
    EXPECT_EQ(vus.front().ListeReceptions.front(), 0u) << "none first";
    EXPECT_FALSE(LireEnregistrement<Suivi>(s2).has_value());
    EXPECT_EQ(PositionLigneSuivi(s2), 0u);
    EXPECT_GT(PositionLigneSuivi(s1), 0u);
    EXPECT_EQ(Rangees(), int(LignesSuivisNombre()));
    EXPECT_TRUE(messages.empty()) << messages.front();

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    EXPECT_EQ(Actions(kSuiviAbsence, a2), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0}, {telephone, 0}}));
}

// A1 with a planned letter settled by a double click on its "Réglé" cell: the letter goes without a
// question; the fact stays in the per-pupil view, marked, and is not in the unsettled one. Read back
// from the base saved.
TEST_F(SuivisEcranDemo, ReglerRetireLaLettreProgrammeeSansQuestion) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(QuiSuivisDemo::Administrateur));
    // the base has no letter template: a blank one, which the base's layout does not write yet
    TUniteTable& lettres = *UniteParTag(".LTY");
    std::vector<uint8_t> modele(lettres.Description().TailleMemoire, 0);
    ASSERT_TRUE(lettres.Creer(modele.data(), lettres.Commande(1, 0)));
    const uint32_t lettre = Numero(lettres);
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), a1));
    ASSERT_TRUE(AbsenceModifierLettreType(lettre) && AbsenceModifierDateEcheance(lundi + 7));
    ASSERT_NO_FATAL_FAILURE(AtteindreVueDeLEleve());
    const uint32_t racineA1 = Racine(kSuiviAbsence, a1);

    ASSERT_NO_FATAL_FAILURE(DoubleCliquer(racineA1, "ColRA"));
    Absence a = *LireEnregistrement<Absence>(a1);
    EXPECT_EQ(a.Regle, 1);
    EXPECT_EQ(a.LettreType, 0u);
    EXPECT_EQ(a.DateEcheance, 0.0);
    EXPECT_TRUE(messages.empty()) << messages.front();
    const uint32_t position = PositionLigneSuivi(racineA1);
    ASSERT_GT(position, 0u) << "a settled fact stays in the per-pupil view";
    EXPECT_TRUE(LigneFaitRegle(*LigneSuiviALaPosition(position)));

    ASSERT_NO_FATAL_FAILURE(AtteindreVue(kVueSuiviNonRegles));
    EXPECT_EQ(PositionLigneSuivi(racineA1), 0u) << "nor in the unsettled view";
    EXPECT_GT(PositionLigneSuivi(Racine(kSuiviAbsence, a2)), 0u);

    ASSERT_TRUE(StockageAllerAuRecord(lettres.Table(), lettre) && StockageSupprimerRecord(lettres.Table()));
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    a = *LireEnregistrement<Absence>(a1);
    EXPECT_EQ(a.Regle, 1);
    EXPECT_EQ(a.LettreType, 0u);
    EXPECT_EQ(a.DateEcheance, 0.0);
}

// The Delete key on the call's row asks; No keeps it, Yes deletes it and its row; on the fact's own
// row it does nothing. Read back from the base saved.
TEST_F(SuivisEcranDemo, UneActionSupprimeeApresOuiGardeeApresNon) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(QuiSuivisDemo::Administrateur));
    ASSERT_NO_FATAL_FAILURE(AtteindreVueDeLEleve());
    const uint32_t racineA2 = Racine(kSuiviAbsence, a2);
    const std::string question = TraduireCle("EcnAffListeSuivisParEleveVoulezVousSupprimer");
    const uint32_t suivis = SuivisNombre();

    ASSERT_NO_FATAL_FAILURE(Cliquer(racineA2, "ColCommentaire"));
    Supprimer();
    EXPECT_TRUE(messages.empty()) << "a fact's row is not offered for deletion";
    EXPECT_EQ(SuivisNombre(), suivis);

    reponses = {vcl::mrNo};
    ASSERT_NO_FATAL_FAILURE(Cliquer(s1, "ColCommentaire"));
    Supprimer();
    EXPECT_EQ(messages, std::vector<std::string>{question});
    EXPECT_TRUE(LireEnregistrement<Suivi>(s1).has_value()) << "kept after No";
    EXPECT_GT(PositionLigneSuivi(s1), 0u);

    messages.clear();
    reponses = {vcl::mrYes};
    ASSERT_NO_FATAL_FAILURE(Cliquer(s1, "ColCommentaire"));
    Supprimer();
    EXPECT_EQ(messages, std::vector<std::string>{question});
    EXPECT_FALSE(LireEnregistrement<Suivi>(s1).has_value()) << "deleted after Yes";
    EXPECT_EQ(PositionLigneSuivi(s1), 0u);
    EXPECT_GT(PositionLigneSuivi(s2), 0u);
    EXPECT_EQ(Rangees(), int(LignesSuivisNombre()));

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    EXPECT_EQ(Actions(kSuiviAbsence, a2), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0}, {0, courrierRecu}}));
}

// A2 collapsed and expanded again by a double click on its "Lettre" cell in the per-pupil view, by a
// click on its pupil's cell in the unsettled view; A1, without actions, stays as it is. The flag left
// collapsed is read back from the base saved. Pictures of both views.
TEST_F(SuivisEcranDemo, DeployerEtReplierDansLesDeuxVues) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(QuiSuivisDemo::Administrateur));
    ASSERT_NO_FATAL_FAILURE(AtteindreVueDeLEleve());
    const uint32_t racineA1 = Racine(kSuiviAbsence, a1), racineA2 = Racine(kSuiviAbsence, a2);
    Photographier("suivis-vue-par-eleve", QuiSuivisDemo::Administrateur);
    const uint32_t lignes = LignesSuivisNombre();

    struct Etape {
        const char* Nom;
        uint8_t Vue;
        uint32_t Suivi;
        bool Deploye;
    };
    const Etape etapes[] = {{"per pupil, A2 collapsed", kVueSuiviParEleve, racineA2, false},
                            {"per pupil, A2 expanded", kVueSuiviParEleve, racineA2, true},
                            {"per pupil, A1 without actions", kVueSuiviParEleve, racineA1, true},
                            {"unsettled, A2 collapsed", kVueSuiviNonRegles, racineA2, false},
                            {"unsettled, A2 expanded", kVueSuiviNonRegles, racineA2, true},
                            {"unsettled, A2 collapsed again", kVueSuiviNonRegles, racineA2, false}};
    for (const Etape& e : etapes) {
        SCOPED_TRACE(e.Nom);
        if (VueSuiviCourante() != e.Vue) {
            ASSERT_NO_FATAL_FAILURE(AtteindreVue(e.Vue));
            Photographier("suivis-vue-non-regles", QuiSuivisDemo::Administrateur);
        }
        const uint32_t avant = LignesSuivisNombre();
        if (e.Vue == kVueSuiviParEleve) {
            ASSERT_NO_FATAL_FAILURE(DoubleCliquer(e.Suivi, "ColLettre"));
        } else {
            ASSERT_NO_FATAL_FAILURE(Cliquer(e.Suivi, "ColNom", 60));
        }
        EXPECT_EQ(Lire(racineA2).Deploye, e.Deploye ? 1 : 0);
        EXPECT_EQ(PositionLigneSuivi(s1) != 0, e.Deploye);
        EXPECT_EQ(PositionLigneSuivi(s2) != 0, e.Deploye);
        if (e.Suivi == racineA1) {
            EXPECT_EQ(LignesSuivisNombre(), avant);
        }
        EXPECT_EQ(Rangees(), int(LignesSuivisNombre()));
        if (e.Vue == kVueSuiviParEleve) {
            EXPECT_EQ(LignesSuivisNombre(), e.Deploye ? lignes : lignes - 2);
        }
    }
    EXPECT_TRUE(messages.empty()) << messages.front();

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    EXPECT_EQ(Lire(racineA2).Deploye, 0);
}

// A1's and M1's rows selected with the mouse (the second with Ctrl), then the edit menu's "Créer des
// actions pour les suivis sélectionnés": the action entry dialog, a call with a comment typed, one new
// follow-up for each fact. Read back from the base saved; a picture of the dialog.
TEST_F(SuivisEcranDemo, DeuxLignesPassentParLeDialogueDeSaisie) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(QuiSuivisDemo::Administrateur));
    ASSERT_NO_FATAL_FAILURE(AtteindreVueDeLEleve());
    const uint32_t racineA1 = Racine(kSuiviAbsence, a1), racineM1 = Racine(kSuiviAbsenceRepas, m1);
    ASSERT_NO_FATAL_FAILURE(Cliquer(racineA1, "ColCommentaire"));
    ASSERT_NO_FATAL_FAILURE(Cliquer(racineM1, "ColCommentaire", -1, Qt::ControlModifier));
    ASSERT_EQ(Liste()->NombreLignesSelectionnees(), 2);
    int dialogues = 0;
    bool responsables = false;
    {
        test::Repondeur<TFicheSaisieActionDeSuivi> r([&](TFicheSaisieActionDeSuivi* d) {
            ++dialogues;
            responsables = d->PanelListeResponsableEleve->isVisible();
            const QString png = ::essai::DossierArtefacts() + "/suivis-saisie-action-administrateur.png";
            EXPECT_TRUE(d->grab().save(png, "PNG"));
            int ligne = 0;
            for (size_t i = 0; i < d->ActionsEnvoi.size() && !ligne; ++i)
                if (d->ActionsEnvoi[i] == telephone) ligne = int(i) + 1;
            ASSERT_GT(ligne, 0);
            TVyxStringList* l = d->ListeEnvoi->Liste;
            vcl::TRect c;
            l->RectangleCellule(1, ligne + l->FixedRows() - 1, c);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
            QTest::mouseClick(d->Commentaire, Qt::LeftButton);
            QTest::keyClicks(d->Commentaire, "Appel du mardi");
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        });
        ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "CmdCreerActionsSuivisSelectionnes"));
    }
    EXPECT_EQ(dialogues, 1);
    EXPECT_TRUE(responsables) << "one pupil chosen: his guardians offered";
    const std::vector<uint32_t> deA1 = SuivisDuFait(kSuiviAbsence, a1), deM1 = SuivisDuFait(kSuiviAbsenceRepas, m1);
    ASSERT_EQ(deA1.size(), 2u);
    ASSERT_EQ(deM1.size(), 2u);
    for (uint32_t n : {deA1.back(), deM1.back()}) {
        const Suivi s = Lire(n);
        EXPECT_EQ(s.ActionEnvoi, telephone);
        EXPECT_EQ(s.Commentaire.Texte(), "Appel du mardi");
        EXPECT_GT(PositionLigneSuivi(n), 0u) << "its row in the list";
    }
    EXPECT_EQ(Rangees(), int(LignesSuivisNombre()));
    EXPECT_TRUE(messages.empty()) << messages.front();

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    ASSERT_EQ(SuivisDuFait(kSuiviAbsence, a1), deA1);
    ASSERT_EQ(SuivisDuFait(kSuiviAbsenceRepas, m1), deM1);
    for (uint32_t n : {deA1.back(), deM1.back()}) EXPECT_EQ(Lire(n).Commentaire.Texte(), "Appel du mardi");
}

// The same page for a consulting user, on the base the administrator left with A2 collapsed: both
// views show every follow-up, and none of the gestures that change one changes anything, the base
// left unmodified. A picture of the unsettled view.
TEST_F(SuivisEcranDemo, EnConsultationRienNeChangeEtToutSeVoit) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(QuiSuivisDemo::Administrateur));
    const uint32_t racineA1 = Racine(kSuiviAbsence, a1), racineA2 = Racine(kSuiviAbsence, a2), racineM1 = Racine(kSuiviAbsenceRepas, m1);
    ASSERT_TRUE(StockageAllerAuRecord(UniteSuivis().Table(), racineA2));
    ASSERT_TRUE(ModifierDeploiementSuivi(false));
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kConsultation));
    ASSERT_TRUE(AdministrationEcrans.AccesConsultation());
    const uint32_t suivis = SuivisNombre();

    struct Geste {
        const char* Nom;
        std::function<void()> Faire;
    };
    const std::vector<Geste> gestes = {
        {"the add mark of M1", [&] { Cliquer(racineM1, "ColDate", 9); }},
        {"A1's settled cell", [&] { DoubleCliquer(racineA1, "ColRA"); }},
        {"S2's reception", [&] { DoubleCliquer(s2, "ColActionReponse"); }},
        {"S1's date", [&] { DoubleCliquer(s1, "ColDate"); }},
        {"S1 deleted", [&] {
             Cliquer(s1, "ColCommentaire");
             Supprimer();
         }},
        {"A2 expanded per pupil", [&] {
             if (VueSuiviCourante() == kVueSuiviParEleve) DoubleCliquer(racineA2, "ColLettre");
         }},
        {"A2 expanded unsettled", [&] {
             if (VueSuiviCourante() == kVueSuiviNonRegles) Cliquer(racineA2, "ColNom", 60);
         }},
    };
    for (const uint8_t vue : {kVueSuiviParEleve, kVueSuiviNonRegles}) {
        SCOPED_TRACE(vue == kVueSuiviParEleve ? "per pupil" : "unsettled");
        if (vue == kVueSuiviParEleve) {
            ASSERT_NO_FATAL_FAILURE(AtteindreVueDeLEleve());
        } else {
            ASSERT_NO_FATAL_FAILURE(AtteindreVue(vue));
        }
        if (vue == kVueSuiviNonRegles) Photographier("suivis-vue-non-regles", QuiSuivisDemo::Consultation);
        const uint32_t lignes = LignesSuivisNombre();
        for (const Geste& g : gestes) {
            SCOPED_TRACE(g.Nom);
            int choix = 0;
            {
                test::Repondeur<TFicheDoubleSelection> r([&](TFicheDoubleSelection* d) {
                    ++choix;
                    QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
                });
                ASSERT_NO_FATAL_FAILURE(g.Faire());
            }
            EXPECT_EQ(choix, 0);
            EXPECT_GT(PositionLigneSuivi(s1), 0u) << "every follow-up shows, A2 collapsed";
            EXPECT_GT(PositionLigneSuivi(s2), 0u);
            EXPECT_EQ(LignesSuivisNombre(), lignes);
            EXPECT_EQ(Rangees(), int(lignes));
            EXPECT_EQ(SuivisNombre(), suivis);
            EXPECT_EQ(Lire(racineA2).Deploye, 0);
            EXPECT_EQ(LireEnregistrement<Absence>(a1)->Regle, 0);
            EXPECT_EQ(Lire(s2).ActionReception, courrierRecu);
            EXPECT_FALSE(BaseModifiee());
            EXPECT_TRUE(messages.empty()) << messages.front();
        }
        // a row chosen: the edit menu's follow-up commands stay greyed
        for (const uint32_t ligne : {s1, racineA1}) {
            ASSERT_NO_FATAL_FAILURE(Cliquer(ligne, "ColCommentaire"));
            for (const char* id : {"CmdReglerLesAbsRetDesSuivisSelectionnes", "CmdCreerActionsSuivisSelectionnes",
                                   "CmdModifierActionsSuivisSelectionnees", "CmdModifierActionsReponseSuivisSelectionnees",
                                   "CmdSupprimerSuivisSelectionnes", "CmdSupprimerSelection"}) {
                QAction* a = FicheMenus()->Action(id);
                EXPECT_FALSE(a && a->isVisible() && a->isEnabled()) << id;
            }
        }
    }
}

} // namespace
} // namespace tvl
