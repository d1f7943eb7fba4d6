// The printouts of a class's workload and of the work given by a teacher over the fixture timetable
// (week 2, Monday 7 to Sunday 13 September 2026), the supervisor logged in and the classes and
// groups lists made as the main window makes them: the rows compared with rows written by hand
// (a work's files then its link beside its text, "Donn√© le" once for two works given the same day,
// a work due outside the week left out); for a table of page sizes a heading never starts on a
// page's last three rows and every later page opens on the continued title; one class a page; the
// refusals; both printouts in PDF read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "homework/AffCahierDeTexteRecapitulatif.h"
#include "homework/ChargeDeTravail.h"
#include "homework/EcranChargeDeTravail.h"
#include "homework/EcranTravailDonne.h"
#include "homework/ImpCahierDeTexteRecapChargeTravail.h"
#include "homework/ImpCahierDeTexteRecapTravailParProf.h"
#include "homework/ImpCahierDeTexteRecapitulatif.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "homework/TravailDonne.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/windows/CodePages.h"
#include "print/CoquillePourImpression.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

using Q = essai::Quinzaine;

struct RangImpCharge {
    int Genre;
    std::string Textes; // the five texts joined by "|", then "#icon" and "*" on a list's first row
    bool operator==(const RangImpCharge&) const = default;
};
std::ostream& operator<<(std::ostream& o, const RangImpCharge& r) { return o << r.Genre << " " << r.Textes; }

class ImpRecapCharge : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<PeriodeRecapCahierDeTexte> gardePeriode{PeriodeRecapCDT};
    essai::GardeCrochet<CibleTravailDonne> gardeCible{CibleTravailDonneCDT};
    essai::GardeCrochet<uint32_t> gardeClasse{ClasseChargeDeTravail};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    test::ImprimantesEssai imprimantes_;
    std::vector<std::string> messages;

    static uint32_t Entree(uint32_t cours, int32_t semaine) {
        EXPECT_TRUE(CreerCahierDeTexte("", cours, essai::Semaines({semaine})));
        return CahierDeTexteNumeroCourant();
    }
    static uint32_t Travail(uint32_t cahier, const char* texte, uint8_t genre, double echeance) {
        EXPECT_TRUE(CreerTravailAFaire(texte, genre, cahier, echeance));
        return StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
    }
    void Document(uint32_t travail, uint32_t cahier, const char* libelle, uint8_t nature) {
        EXPECT_TRUE(CreerDocumentJoint(e.dupont, std::string("/x/") + libelle, libelle, "", 0, 0, nature));
        EXPECT_TRUE(CreerRelationDocumentJointTAF(StockageNumeroRecordCourant(UniteDocumentsJoints().Table()), travail, cahier));
    }

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ParametresBase& p = ParametresBaseCourante();
        p.PremierJour = quinzaine.calendrier.PremierJour;
        p.DernierJour = quinzaine.calendrier.DernierJour;
        p.JoursOuvres = quinzaine.grille.JoursOuvres;
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        for (const char* nom : {"impCahierDeTexteRecapitulatifChargeTravail", "impCahierDeTexteRecapitulatifTravailParProf"})
            if (TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(nom)) o->Vider();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());

        // given Tuesday 1: due Tuesday 8 with two files and a link, due Thursday 10 to learn
        const uint32_t mardi1 = Entree(e.mardi, 1);
        const uint32_t exercice = Travail(mardi1, "Exercice 3 p. 20", kTravailAFaire, Q::Jour(8));
        Document(exercice, mardi1, "Fiche.pdf", kNatureDocumentFichier);
        Document(exercice, mardi1, "Corrig\xE9.pdf", kNatureDocumentFichier);
        Document(exercice, mardi1, "Site des maths", kNatureDocumentLien);
        Travail(mardi1, "Th\xE9or\xE8me de Pythagore", kTravailAApprendre, Q::Jour(10));
        Travail(mardi1, "Exercice hors p\xE9riode", kTravailAFaire, Q::Jour(15));
        // given Thursday 3, due Tuesday 8: the same subject and day, given on another day
        Travail(Entree(e.jeudi, 1), "Probl\xE8me 5", kTravailAFaire, Q::Jour(8));
        // given Tuesday 8: two works due Thursday 10, given the same day
        const uint32_t mardi2 = Entree(e.mardi, 2);
        Travail(mardi2, "Fiche 2", kTravailAFaire, Q::Jour(10));
        Travail(mardi2, "Fiche 3", kTravailAFaire, Q::Jour(10));
        Travail(Entree(e.lundiA, 1), "R\xE9" "citation", kTravailAApprendre, Q::Jour(7));
        Travail(Entree(e.lundi5, 1), "Conjugaison", kTravailAFaire, Q::Jour(7));

        ClassesExtraireToutes();
        PeriodeRecapCDT.Semaines = essai::Semaines({2});
        DonnerDatesRecap();
        ClasseChargeDeTravail = e.sixieme;
        CibleTravailDonneCDT = {false, e.sixieme, e.dupont};
        // the classes and groups lists, as a loaded base has them
        RegistreCoquille().InitialiserVues();
        ASSERT_NE(FicheListeClasses(), nullptr);
        FicheListeClasses()->Selectionner({e.sixieme});
    }
    void TearDown() override {
        RegistreCoquille().FermerVues();
        LibererTableChargeDeTravail();
        LibererTableRecapTravailDonne();
        SelectionRessources.Reinitialiser();
        EssaiEmploiDuTemps::TearDown();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& t) { return win::ToQString(t).toStdString(); }

    template <class Fiche, class Ressources> static std::vector<RangImpCharge> Rangs(Fiche& f, uint32_t parPage, const Ressources& r) {
        f.Lignes().Creer();
        f.ConstruireLignes(parPage, r);
        std::vector<RangImpCharge> v;
        for (uint32_t i = 1; f.Lignes().Lire(i); ++i) {
            const LigneImpRecapCdT& l = f.Lignes().Courante();
            std::string t = l.Texte1.Texte() + "|" + l.Texte2.Texte() + "|" + l.Texte3.Texte() + "|" + l.Texte4.Texte() + "|" + l.Texte5.Texte();
            if (l.Icone) t += "#" + std::to_string(l.Icone);
            if (l.Premier) t += "*";
            v.push_back({l.Genre, t});
        }
        f.Lignes().Liberer();
        return v;
    }
    // Headings (the kinds given) never on a page's last three rows but at six rows a page, every
    // later page opening on the continued title, and the same headings whatever the page size.
    template <class Fiche, class Ressources>
    void VerifierPages(Fiche& f, const Ressources& r, std::vector<int> titres, const std::string& titre) {
        size_t attendus = 0;
        for (uint32_t R : {6u, 7u, 9u, 12u, 20u, 200u}) {
            SCOPED_TRACE(R);
            const std::vector<RangImpCharge> v = Rangs(f, R, r);
            ASSERT_FALSE(v.empty());
            size_t n = 0;
            for (size_t i = 0; i < v.size(); ++i) {
                if (std::find(titres.begin(), titres.end(), v[i].Genre) != titres.end()) {
                    ++n;
                    if (R > 6) {
                        EXPECT_LE(i % R, R - 3) << "row " << i << " " << v[i];
                    }
                }
                if (i % R == 0) {
                    EXPECT_EQ(v[i].Genre, kImpRecapCdTTitre) << "page " << i / R + 1;
                    if (i > 0) {
                        EXPECT_EQ(v[i].Textes, titre + " (" + TraduireCle("EcnImpCdTRecapitulatifSuite") + ")||||");
                    }
                }
            }
            if (attendus == 0) attendus = n;
            EXPECT_EQ(n, attendus) << "a heading lost or doubled";
        }
    }
};

// The workload of 6A over week 2, every row written by hand: the class, each due day, each subject,
// each work with its given day (once for two works given the same day), the first work's two files
// on one line and its link on the next, each list's first line marked; the work due on the 15th and
// 5B's work left out.
TEST_F(ImpRecapCharge, ChargeDeLaClasseLigneALigne) {
    TFicheImpCdTRecapitulatifChargeTravail f(DemandeImpRecapCdTDesEcrans(false));
    ASSERT_EQ(f.Erreur, "");
    f.CheckBoxAvecPiecesJointes->setChecked(true);
    f.CheckBoxAvecSitesInternet->setChecked(true);
    const std::string blanc = "||||";
    const std::vector<RangImpCharge> attendu = {
        {1, TraduireCle("EcnImpCdTRecapChargeTitreClasses") + "||||"},
        {0, blanc},
        {2, blanc},
        {0, blanc},
        {3, "6A||||"},
        {4, "Pour le lundi 7 septembre||||"},
        {0, blanc},
        {5, "|FRANCAIS|||"},
        {6, "||Donn\xE9 le 31/8 :|R\xE9" "citation|"},
        {0, blanc},
        {4, "Pour le mardi 8 septembre||||"},
        {0, blanc},
        {5, "|MATHS|||"},
        {6, "||Donn\xE9 le 1/9 :|Exercice 3 p. 20|Fiche.pdf, Corrig\xE9.pdf#1*"},
        {6, "||||Site des maths#2*"},
        {0, blanc},
        {6, "||Donn\xE9 le 3/9 :|Probl\xE8me 5|"},
        {0, blanc},
        {4, "Pour le jeudi 10 septembre||||"},
        {0, blanc},
        {5, "|MATHS|||"},
        {6, "||Donn\xE9 le 1/9 :|Th\xE9or\xE8me de Pythagore|"},
        {0, blanc},
        {6, "||Donn\xE9 le 8/9 :|Fiche 2|"},
        {0, blanc},
        {6, "|||Fiche 3|"},
        {0, blanc},
        {0, blanc},
    };
    EXPECT_EQ(Rangs(f, 200, std::vector<uint32_t>{e.sixieme}), attendu);
    // the options off: no file nor link, and the text alone on its row
    f.CheckBoxAvecPiecesJointes->setChecked(false);
    f.CheckBoxAvecSitesInternet->setChecked(false);
    const std::vector<RangImpCharge> sans = Rangs(f, 200, std::vector<uint32_t>{e.sixieme});
    ASSERT_EQ(sans.size(), attendu.size() - 1);
    EXPECT_EQ(sans[13], (RangImpCharge{6, "||Donn\xE9 le 1/9 :|Exercice 3 p. 20|"}));
    EXPECT_EQ(sans[14], (RangImpCharge{0, blanc}));
    // the screen's class is left alone
    EXPECT_EQ(ClasseChargeDeTravail, e.sixieme);
}

// The work given by DUPONT in 6A, by hand: the class and subject, each due day, the works with
// their given day, files then link beside the first.
TEST_F(ImpRecapCharge, TravailDuProfesseurLigneALigne) {
    TFicheImpCdTRecapitulatifTravailParProf f;
    f.Professeur = e.dupont;
    f.CheckBoxAvecPiecesJointes->setChecked(true);
    f.CheckBoxAvecSitesInternet->setChecked(true);
    const std::string blanc = "||||";
    const std::vector<RangImpCharge> attendu = {
        {1, "Travail donn\xE9 par DUPONT Anne||||"},
        {0, blanc},
        {2, blanc},
        {0, blanc},
        {3, "6A - MATHS||||"},
        {0, blanc},
        {4, "Pour le mardi 8 septembre||||"},
        {0, blanc},
        {5, "|Donn\xE9 le 1/9 :|Exercice 3 p. 20|Fiche.pdf, Corrig\xE9.pdf|#1*"},
        {5, "|||Site des maths|#2*"},
        {0, blanc},
        {5, "|Donn\xE9 le 3/9 :|Probl\xE8me 5||"},
        {0, blanc},
        {4, "Pour le jeudi 10 septembre||||"},
        {0, blanc},
        {5, "|Donn\xE9 le 1/9 :|Th\xE9or\xE8me de Pythagore||"},
        {0, blanc},
        {5, "|Donn\xE9 le 8/9 :|Fiche 2||"},
        {0, blanc},
        {5, "||Fiche 3||"},
        {0, blanc},
        {0, blanc},
    };
    EXPECT_EQ(Rangs(f, 200, std::vector<uint32_t>{e.sixieme}), attendu);
    EXPECT_EQ(CibleTravailDonneCDT.Professeur, e.dupont);
    EXPECT_EQ(CibleTravailDonneCDT.Numero, e.sixieme);
}

// Page sizes: the class, day and subject headings of both printouts.
TEST_F(ImpRecapCharge, TitresJamaisEnBasDePage) {
    {
        SCOPED_TRACE("workload");
        TFicheImpCdTRecapitulatifChargeTravail f;
        f.CheckBoxAvecPiecesJointes->setChecked(true);
        f.CheckBoxAvecSitesInternet->setChecked(true);
        VerifierPages(f, std::vector<uint32_t>{e.sixieme, e.cinquieme}, {kImpChargeCdTJour}, TraduireCle("EcnImpCdTRecapChargeTitreClasses"));
    }
    {
        SCOPED_TRACE("work given");
        TFicheImpCdTRecapitulatifTravailParProf f;
        f.Professeur = e.dupont;
        f.CheckBoxAvecPiecesJointes->setChecked(true);
        VerifierPages(f, std::vector<uint32_t>{e.sixieme}, {kImpTravailProfCdTJour, kImpTravailProfCdTMatiere}, "Travail donn\xE9 par DUPONT Anne");
    }
}

// One class a page: each class with work starts a page under its own title, the class without work
// prints nothing, and each class's last page is filled with blank rows.
TEST_F(ImpRecapCharge, UneClasseParPage) {
    const uint32_t R = 12;
    {
        TFicheImpCdTRecapitulatifChargeTravail f;
        f.CheckBoxUnePageParClasse->setChecked(true);
        const std::vector<RangImpCharge> v = Rangs(f, R, f.ClassesAImprimer(TRessourceImpression::Tout));
        ASSERT_FALSE(v.empty());
        EXPECT_EQ(v.size() % R, 0u);
        std::vector<std::string> premiers;
        for (size_t i = 0; i < v.size(); i += R)
            if (v[i].Textes.find(" (") == std::string::npos) premiers.push_back(v[i].Textes);
        const std::string t = TraduireCle("EcnImpCdTRecapChargeTitreClasse");
        // by name: 5B, then 6A
        EXPECT_EQ(premiers, (std::vector<std::string>{t + " 5B||||", t + " 6A||||"}));
        for (const RangImpCharge& r : v) EXPECT_NE(r.Genre, kImpChargeCdTClasse) << "the title names the class";
    }
    {
        TFicheImpCdTRecapitulatifTravailParProf f;
        f.Professeur = e.dupont;
        f.CheckBoxUnePageParClasse->setChecked(true);
        // 5B: DUPONT's maths there has no work in the week
        const std::vector<RangImpCharge> v = Rangs(f, R, f.RessourcesAImprimer(TRessourceImpression::Tout));
        ASSERT_FALSE(v.empty());
        EXPECT_EQ(v.size() % R, 0u);
        EXPECT_EQ(v[0].Textes, "Travail de la classe 6A donn\xE9 par DUPONT Anne||||");
        for (size_t i = R; i < v.size(); i += R) EXPECT_NE(v[i].Textes.find("(suite)"), std::string::npos) << i;
        EXPECT_EQ(v[4], (RangImpCharge{kImpTravailProfCdTMatiere, "MATHS||||"}));
    }
}

// With the files and links options off a work's text takes the documents' column too, so a long
// text takes fewer rows than beside its file.
TEST_F(ImpRecapCharge, TexteSurLaColonneDesDocumentsSansOptions) {
    const uint32_t mardi3 = Entree(e.mardi, 3);
    std::string long_;
    for (int i = 0; i < 12; ++i) long_ += "Relire le chapitre et refaire les exercices du cours. ";
    const uint32_t avec = Travail(mardi3, long_.c_str(), kTravailAFaire, Q::Jour(11));
    Document(avec, mardi3, "Annexe.pdf", kNatureDocumentFichier);
    TFicheImpCdTRecapitulatifChargeTravail f;
    const auto rangsDuTexte = [&] {
        size_t n = 0;
        bool dedans = false;
        for (const RangImpCharge& r : Rangs(f, 200, std::vector<uint32_t>{e.sixieme})) {
            if (r.Genre == kImpChargeCdTTravail && r.Textes.find("Relire") != std::string::npos) dedans = true;
            else if (r.Genre != kImpChargeCdTTravail) dedans = false;
            n += dedans ? 1 : 0;
        }
        return n;
    };
    const size_t large = rangsDuTexte();
    f.CheckBoxAvecPiecesJointes->setChecked(true);
    const size_t etroit = rangsDuTexte();
    EXPECT_GT(large, 1u);
    EXPECT_GT(etroit, large) << "beside its file the text has only its own column";
}

// A work without text nor document prints no row, as an empty edit box has no line: the next work
// given the same day carries the "DonnÈ le" label.
TEST_F(ImpRecapCharge, UnTravailSansTexteNImprimeRien) {
    const uint32_t mardi3 = Entree(e.mardi, 3);
    Travail(mardi3, "", kTravailAFaire, Q::Jour(11));
    Travail(mardi3, "Relire", kTravailAFaire, Q::Jour(11));
    TFicheImpCdTRecapitulatifChargeTravail f;
    const std::vector<RangImpCharge> r = Rangs(f, 200, std::vector<uint32_t>{e.sixieme});
    size_t i = 0;
    while (i < r.size() && r[i].Textes != "Pour le vendredi 11 septembre||||") ++i;
    ASSERT_LT(i + 4, r.size());
    EXPECT_EQ(r[i + 2], (RangImpCharge{kImpChargeCdTMatiere, "|MATHS|||"}));
    EXPECT_EQ(r[i + 3], (RangImpCharge{kImpChargeCdTTravail, "||Donn\xE9 le 15/9 :|Relire|"}));
    EXPECT_EQ(r[i + 4], (RangImpCharge{kImpRecapCdTBlanc, "||||"}));
}

// Per group, one group a page: the group's title names it and the teacher, the subject heading has
// no group before it.
TEST_F(ImpRecapCharge, TravailDuProfesseurParGroupe) {
    Travail(Entree(e.mercrediG1, 1), "Exercice de groupe", kTravailAFaire, Q::Jour(11));
    TFicheImpCdTRecapitulatifTravailParProf f;
    f.Groupes = true;
    f.Professeur = e.dupont;
    f.CheckBoxUnePageParClasse->setChecked(true);
    const std::vector<RangImpCharge> v = Rangs(f, 12, std::vector<uint32_t>{e.latin, e.g1});
    ASSERT_EQ(v.size(), 12u) << "LATIN has no work of DUPONT: no page";
    EXPECT_EQ(v[0], (RangImpCharge{kImpRecapCdTTitre, "Travail du groupe G1 donn\xE9 par DUPONT Anne||||"}));
    EXPECT_EQ(v[4], (RangImpCharge{kImpTravailProfCdTMatiere, "MATHS||||"}));
    EXPECT_EQ(v[6], (RangImpCharge{kImpTravailProfCdTJour, "Pour le vendredi 11 septembre||||"}));
    EXPECT_EQ(v[8], (RangImpCharge{kImpTravailProfCdTTravail, "|Donn\xE9 le 2/9 :|Exercice de groupe||"}));
    EXPECT_EQ(CibleTravailDonneCDT.Groupes, false) << "the screen's target is left alone";
}

// The printouts read their request, never the screens around them: the period row holds the
// request's label, the selection printed is the request's whatever the class list has selected, and
// nothing is printed when the request lists no class or names no teacher.
TEST_F(ImpRecapCharge, LaDemandeSeuleDitQuoiImprimer) {
    DemandeImpRecapCdT d;
    d.Periode = "Du lundi 7 au vendredi 11 septembre";
    d.Selection = {e.cinquieme};
    d.Listees = 2;
    d.Professeur = e.dupont;
    FicheListeClasses()->Selectionner({e.sixieme});
    {
        TFicheImpCdTRecapitulatifChargeTravail f(d);
        ASSERT_EQ(f.Erreur, "");
        EXPECT_EQ(f.ClassesAImprimer(TRessourceImpression::Selection), d.Selection);
        const std::vector<RangImpCharge> v = Rangs(f, 200, f.ClassesAImprimer(TRessourceImpression::Selection));
        ASSERT_GT(v.size(), 4u);
        EXPECT_EQ(v[2], (RangImpCharge{kImpRecapCdTPeriode, d.Periode + "||||"}));
        EXPECT_EQ(v[4], (RangImpCharge{kImpChargeCdTClasse, "5B||||"}));
    }
    {
        TFicheImpCdTRecapitulatifTravailParProf f(d);
        ASSERT_EQ(f.Erreur, "");
        EXPECT_EQ(f.Professeur, e.dupont);
        EXPECT_EQ(f.RessourcesAImprimer(TRessourceImpression::Selection), d.Selection);
        const std::vector<RangImpCharge> v = Rangs(f, 200, std::vector<uint32_t>{e.sixieme});
        ASSERT_GT(v.size(), 2u);
        EXPECT_EQ(v[2], (RangImpCharge{kImpRecapCdTPeriode, d.Periode + "||||"}));
    }
    const std::string rien = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    DemandeImpRecapCdT vide = d;
    vide.Listees = 0;
    EXPECT_EQ(TFicheImpCdTRecapitulatifChargeTravail(vide).Erreur, rien);
    EXPECT_EQ(TFicheImpCdTRecapitulatifTravailParProf(vide).Erreur, rien);
    vide = d;
    vide.Professeur = 0;
    EXPECT_EQ(TFicheImpCdTRecapitulatifTravailParProf(vide).Erreur, rien);
}

// The period printed is the request's: a request made over week 2 still prints week 2's work once
// the screens moved to week 3, and one made over week 3 prints the work due on the 15th alone.
TEST_F(ImpRecapCharge, LaPeriodeEstCelleDeLaDemande) {
    DemandeImpRecapCdT semaine2;
    semaine2.Selection = {e.sixieme};
    semaine2.Listees = 2;
    semaine2.Professeur = e.dupont;
    PeriodeRecapCDT.Semaines = essai::Semaines({3});
    DonnerDatesRecap();
    DemandeImpRecapCdT semaine3 = semaine2;
    semaine3.PeriodeRecap = PeriodeRecapCDT;
    const auto contient = [](const std::vector<RangImpCharge>& v, const std::string& texte) {
        return std::any_of(v.begin(), v.end(), [&](const RangImpCharge& r) { return r.Textes.find(texte) != std::string::npos; });
    };
    const std::string dansLaSemaine2 = "Exercice 3 p. 20", le15 = "Exercice hors p\xE9riode";
    for (const auto& [demande, semaine] : {std::pair{&semaine2, 2}, std::pair{&semaine3, 3}}) {
        SCOPED_TRACE(semaine);
        TFicheImpCdTRecapitulatifChargeTravail charge(*demande);
        const std::vector<RangImpCharge> c = Rangs(charge, 200, demande->Selection);
        TFicheImpCdTRecapitulatifTravailParProf travail(*demande);
        const std::vector<RangImpCharge> t = Rangs(travail, 200, demande->Selection);
        for (const std::vector<RangImpCharge>* v : {&c, &t}) {
            EXPECT_EQ(contient(*v, dansLaSemaine2), semaine == 2);
            EXPECT_EQ(contient(*v, le15), semaine == 3);
        }
    }
}

// Each module's end closes its own printout, the last one made, and no other recap's: a closed form
// saves its options under its printout's name, the files box ticked on each but the older one.
TEST_F(ImpRecapCharge, LaFinDUnModuleNeFermeQueSonImpression) {
    TFicheImpCdTRecapitulatifChargeTravail ancienne, charge;
    TFicheImpCdTRecapitulatifTravailParProf travail;
    TFicheImpCdTRecapitulatif recap;
    for (TFicheImpCdTRecapFamille* f : std::vector<TFicheImpCdTRecapFamille*>{&charge, &travail, &recap}) f->CheckBoxAvecPiecesJointes->setChecked(true);
    const struct {
        void (*finaliser)();
        const char* options;
    } modules[] = {{FinaliserImpCahierDeTexteRecapChargeTravail, "impCahierDeTexteRecapitulatifChargeTravail"},
                   {FinaliserImpCahierDeTexteRecapTravailParProf, "impCahierDeTexteRecapitulatifTravailParProf"},
                   {FinaliserImpCahierDeTexteRecapitulatif, "impCahierDeTexteRecapitulatif"}};
    const auto vider = [&] {
        for (const auto& m : modules)
            if (TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(m.options)) o->Vider();
    };
    const auto fermee = [](const char* options) {
        const TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(options);
        return o && o->LireBooleen("EstAvecPiecesJointes", false);
    };
    vider();
    for (size_t i = 0; i < std::size(modules); ++i) {
        modules[i].finaliser();
        for (size_t j = 0; j < std::size(modules); ++j) EXPECT_EQ(fermee(modules[j].options), j <= i) << modules[i].options << " / " << modules[j].options;
    }
    vider();
}

// The work-given printout builds its own rows: the screen's rows, built for DUPONT in 6A, are the
// same rows after printing 5B and the group G1, where he set no work in the week.
TEST_F(ImpRecapCharge, LImpressionLaisseLesRangsDeLEcran) {
    const CibleTravailDonne cible{false, e.sixieme, e.dupont};
    ConstruireRecapTravailDonne(cible, ListerMatieresTravailDonne(cible, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin));
    const std::vector<LigneTravailDonne>* ecran = TableRecapTravailDonne();
    ASSERT_NE(ecran, nullptr);
    const auto travaux = [](const std::vector<LigneTravailDonne>& v) {
        std::vector<std::pair<uint32_t, uint32_t>> t;
        for (const LigneTravailDonne& l : v) t.push_back({l.Travail, l.Matiere});
        return t;
    };
    const auto avant = travaux(*ecran);
    ASSERT_GT(avant.size(), 2u);
    TFicheImpCdTRecapitulatifTravailParProf f;
    f.Professeur = e.dupont;
    Rangs(f, 200, std::vector<uint32_t>{e.cinquieme});
    f.Groupes = true;
    Rangs(f, 200, std::vector<uint32_t>{e.g1});
    ASSERT_EQ(TableRecapTravailDonne(), ecran);
    EXPECT_EQ(travaux(*ecran), avant);
}

// Fewer than six rows a page: the message, no row built, nothing printed.
TEST_F(ImpRecapCharge, MoinsDeSixLignesParPageRefuse) {
    bool ouvert = false;
    ResultatPassage passage;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheImpCdTRecapitulatifChargeTravail*>(w); f && f->isVisible()) {
                ouvert = true;
                f->QRVCLReport1.CoeffHauteurLigne = 12;
                QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                passage = f->DernierPassage;
                if (f->isVisible()) f->Close();
                return;
            }
    });
    ASSERT_TRUE(OuvrirFicheImpression<TFicheImpCdTRecapitulatifChargeTravail>(DemandeImpRecapCdTDesEcrans(false)));
    ASSERT_TRUE(ouvert);
    EXPECT_GT(passage.LignesParPage, 0u);
    EXPECT_LT(passage.LignesParPage, 6u);
    EXPECT_EQ(passage.Lignes, 0u);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")});
    EXPECT_EQ(test::PagesImprimees(), 0);
}

// Nothing to print: no teacher chosen; no class listed.
TEST_F(ImpRecapCharge, Refus) {
    const std::string rien = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    // the supervisor with no work-given screen has chosen no teacher
    EXPECT_EQ(TFicheImpCdTRecapitulatifTravailParProf(DemandeImpRecapCdTDesEcrans(false)).Erreur, rien);
    RegistreCoquille().FermerVues();
    EXPECT_EQ(TFicheImpCdTRecapitulatifChargeTravail(DemandeImpRecapCdTDesEcrans(false)).Erreur, rien);
}

// The workload printed to the office printer: A4, the document title, the class, a day, a subject,
// the works, the given day, the files and the link. Picture taken with the supervisor's rights.
TEST_F(ImpRecapCharge, ChargeEnPdf) {
    bool ouvert = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheImpCdTRecapitulatifChargeTravail*>(w); f && f->isVisible()) {
                ouvert = true;
                f->CheckBoxAvecPiecesJointes->setChecked(true);
                f->CheckBoxAvecSitesInternet->setChecked(true);
                f->QRVCLImprimante1->CocherRessourceSelection(true);
                QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                if (f->isVisible()) f->Close();
                return;
            }
    });
    ASSERT_TRUE(OuvrirFicheImpression<TFicheImpCdTRecapitulatifChargeTravail>(DemandeImpRecapCdTDesEcrans(false)));
    ASSERT_TRUE(ouvert);
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_GE(test::PagesImprimees(), 1);
    const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(Pdf())});
    EXPECT_NE(info.find("595 x 842 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Tavelin - Recapitulatif charges de travail"), std::string::npos) << info;
    std::string t;
    for (int p = 1; p <= test::PagesImprimees(); ++p) t += test::PageImprimee(p);
    for (const std::string& mot :
         {U(TraduireCle("EcnImpCdTRecapChargeTitreClasses")), std::string("6A"), std::string("Pour le mardi 8 septembre"), std::string("MATHS"),
          U("Donn\xE9 le 3/9 :"), U("Probl\xE8me 5"), std::string("Exercice 3 p. 20"), U("Fiche.pdf, Corrig\xE9.pdf"), std::string("Site des maths"),
          std::string("Fiche 3")})
        EXPECT_NE(t.find(mot), std::string::npos) << mot << "\n" << t;
    EXPECT_EQ(t.find("Conjugaison"), std::string::npos) << "5B was not selected";
    test::Poppler("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/impression-charge-travail-superviseur")});
}

// The file and link icons come from the shared resources' pictures: printed with both options,
// the page shows the file's picture and the link's, each on its list's first row.
TEST_F(ImpRecapCharge, LesIconesViennentDesImagesPartagees) {
    essai::GardeCrochet<std::function<QImage(const std::string&)>> gardeImages{CoquilleImpression.ImagePartagee};
    const auto pleine = [](QRgb c) {
        QImage i(16, 16, QImage::Format_RGB32);
        i.fill(c);
        return i;
    };
    const QRgb rouge = qRgb(255, 0, 0), bleu = qRgb(0, 0, 255);
    CoquilleImpression.ImagePartagee = [&](const std::string& nom) {
        return nom == "Trombonne" ? pleine(rouge) : nom == "Info" ? pleine(bleu) : QImage();
    };
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheImpCdTRecapitulatifChargeTravail*>(w); f && f->isVisible()) {
                f->CheckBoxAvecPiecesJointes->setChecked(true);
                f->CheckBoxAvecSitesInternet->setChecked(true);
                f->QRVCLImprimante1->CocherRessourceSelection(true);
                QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                if (f->isVisible()) f->Close();
                return;
            }
    });
    ASSERT_TRUE(OuvrirFicheImpression<TFicheImpCdTRecapitulatifChargeTravail>(DemandeImpRecapCdTDesEcrans(false)));
    ASSERT_GE(test::PagesImprimees(), 1);
    const std::string png = test::DossierArtefacts() + "/impression-charge-icones-superviseur";
    test::Poppler("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()), QString::fromStdString(png)});
    const QImage page(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(page.isNull());
    int rouges = 0, bleus = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++rouges;
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60) ++bleus;
        }
    EXPECT_GT(rouges, 0) << "the file's picture";
    EXPECT_GT(bleus, 0) << "the link's picture";
}

// The work given printed: the title with the teacher's name, the class and subject heading, the due
// days, the works, the link. Picture taken with the supervisor's rights.
TEST_F(ImpRecapCharge, TravailDuProfesseurEnPdf) {
    bool ouvert = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheImpCdTRecapitulatifTravailParProf*>(w); f && f->isVisible()) {
                ouvert = true;
                f->Professeur = e.dupont;
                f->CheckBoxAvecSitesInternet->setChecked(true);
                QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                if (f->isVisible()) f->Close();
                return;
            }
    });
    // the teacher comes from the screen; without it the form is opened by hand
    TFicheImpCdTRecapitulatifTravailParProf fiche(DemandeImpRecapCdTDesEcrans(false));
    fiche.Professeur = e.dupont;
    fiche.Erreur.clear();
    fiche.ShowModal();
    ASSERT_TRUE(ouvert);
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_GE(test::PagesImprimees(), 1);
    const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(Pdf())});
    EXPECT_NE(info.find("Tavelin - Recapitulatif travail par prof"), std::string::npos) << info;
    std::string t;
    for (int p = 1; p <= test::PagesImprimees(); ++p) t += test::PageImprimee(p);
    for (const std::string& mot : {U("Travail donn\xE9 par DUPONT Anne"), std::string("6A - MATHS"), std::string("Pour le jeudi 10 septembre"),
                                   U("Donn\xE9 le 1/9 :"), U("Th\xE9or\xE8me de Pythagore"), std::string("Site des maths")})
        EXPECT_NE(t.find(mot), std::string::npos) << mot << "\n" << t;
    EXPECT_EQ(t.find("Fiche.pdf"), std::string::npos) << "files not asked for";
    test::Poppler("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/impression-travail-donne-superviseur")});
}

} // namespace
} // namespace tvl
