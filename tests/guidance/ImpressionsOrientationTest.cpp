// The guidance printouts on the guidance list's school, the supervisor logged in: the sheet printout in its three modes for a
// trimester class and a year-long class, previewed to PDF through its form and read back; its list
// of orientations (spans, codes over several rows, the establishments' list continued on a new
// page); the silent run of the documents per pupil with the saved options; the recap printout of
// the guidance list with a pupil of three requests; the refusals when nothing is to print or no row
// fits on a page.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/VclDialogue.h"
#include "guidance/impressions/ImpRecapOrientation.h"
#include "guidance/impressions/ImpSaisieOrientation.h"
#include "marks/ConnexionNotes.h"
#include "marks/EcoleListeOrientation.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/MargesEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/orientation/ImpressionOrientation.h"
#include "tables/orientation/SaisieOrientation.h"
#include "tables/orientation/TvlCommentaireOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlRelationsEtablissementAccueil.h"
#include "tables/orientation/TvlRelationsFormation.h"
#include "tables/orientation/TvlZone.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {
namespace {
namespace imp_orientation {

std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
std::string Cle(const std::string& suffixe) { return Utf8(TraduireCle("EcnImpOrientationSaisieOrientation" + suffixe)); }
bool Contient(const std::string& texte, const std::string& mot) { return texte.find(mot) != std::string::npos; }
// The pages of a PDF as `pdftotext -layout` reads them, a last empty page left out.
std::vector<std::string> PagesPdf(const std::string& pdf) {
    std::vector<std::string> pages;
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    for (const QString& p : QString::fromStdString(texte).split('\f')) pages.push_back(p.toStdString());
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();
    return pages;
}

// The list's school; E alone in a year-long class of the same level; the speciality GENERALE of 2GT
// with the option LATIN - GREC offered by HUGO (Paris, English and German) and the option SES alone
// by HUGO and DIDEROT; A's decision with HUGO in the zone NORD, his first wish commented.
class ImpressionsOrientation : public essai::EcoleListeOrientation {
protected:
    void SetUp() override {
        essai::EcoleListeOrientation::SetUp();
        ASSERT_TRUE(connexion_.Connecter(essai::kSuperviseur));
        ASSERT_TRUE(CreerClasse("3Z"));
        annee = NumeroCourant(UniteClasses());
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(annee, 3));
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), annee));
        ASSERT_TRUE(ModifierNiveauClasse(niveau));
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("E");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        E = NumeroCourant(UniteEleves());
        ASSERT_TRUE(CreerRelationClasseEleve(annee, E, 45900, 46200));
        Entree(E, 2, 1, gt, 1);
        ASSERT_TRUE(RelationsOrientationNiveauCreer(gt, niveau, 0));
        ASSERT_TRUE(RelationsOrientationNiveauCreer(cap, niveau, 0));
        ASSERT_TRUE(SpecialitesCreer("GENERALE", gt));
        generale = NumeroCourant(UniteSpecialites());
        ASSERT_TRUE(OptionsCreer("LATINISTES", "HELLENISTES", ""));
        latinGrec = NumeroCourant(UniteOptions());
        ASSERT_TRUE(OptionsCreer("SES", "", ""));
        ses = NumeroCourant(UniteOptions());
        ASSERT_TRUE(RelationsSpecialiteOptionCreer(latinGrec, generale));
        const uint32_t lienLatin = NumeroCourant(UniteRelationsSpecialiteOption());
        ASSERT_TRUE(RelationsSpecialiteOptionCreer(ses, generale));
        const uint32_t lienSes = NumeroCourant(UniteRelationsSpecialiteOption());
        ASSERT_TRUE(EtablissementsAccueilCreer("0750001A", "LYCEE HUGO", "75", "PARIS"));
        hugo = NumeroCourant(UniteEtablissementsAccueil());
        ASSERT_TRUE(EtablissementsAccueilCreer("0690002B", "LYCEE DIDEROT", "69", "LYON"));
        diderot = NumeroCourant(UniteEtablissementsAccueil());
        for (const char* l : {"ANGLAIS", "ALLEMAND"}) {
            ASSERT_TRUE(LV1sCreer(l));
            ASSERT_TRUE(RelationsEtablissementAccueilLV1Creer(hugo, NumeroCourant(UniteLV1s())));
        }
        ASSERT_TRUE(RelationsOptionEtablissementAccueilCreer(lienLatin, hugo));
        ASSERT_TRUE(RelationsOptionEtablissementAccueilCreer(lienSes, hugo));
        ASSERT_TRUE(RelationsOptionEtablissementAccueilCreer(lienSes, diderot));
        ASSERT_TRUE(ZonesCreer("NORD"));
        const uint32_t nord = NumeroCourant(UniteZones());
        ASSERT_TRUE(OrientationsEleveTrouver(A, 1, kGenreDecisionConseil));
        OrientationEleve d = OrientationEleveCourante();
        d.Specialite = generale;
        d.Option = latinGrec;
        d.EtablissementAccueil = hugo;
        d.Zone = nord;
        ASSERT_TRUE(ModifierOrientationEleve(d));
        ASSERT_EQ(ModifierCommentaireEtapes({A}, kGenreDemandeEtape1, 1, "Projet\nmurement reflechi"), 1u);
    }
    void TearDown() override {
        for (const char* n : {"impOrientationSaisieOrientation", "impOrientationSaisieRecap"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(n)) p->Vider();
        essai::EcoleListeOrientation::TearDown();
    }
    static uint32_t Ident(uint32_t etablissement) { return LireEtablissementImpOrientation(etablissement).Ident; }

    // The form previewed to PDF after the user's choices; its pages as pdftotext reads them.
    template <class Choix> std::vector<std::string> Pdf(const DemandeImpSaisieOrientation& demande, const std::string& nom, Choix choisir) {
        const std::string pdf = test::DossierArtefacts() + "/" + nom + "-superviseur.pdf";
        QFile::remove(QString::fromStdString(pdf));
        TFicheImpOrientationSaisieOrientation fiche(demande);
        fiche.show();
        choisir(fiche);
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(pdf));
            r.ExportPng(test::DossierArtefacts() + "/" + nom + "-superviseur", 50);
        };
        QTest::mouseClick(fiche.QRVCLImprimante1->BtnApercu, Qt::LeftButton);
        dernier = fiche.DernierPassage;
        QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        if (!QFile::exists(QString::fromStdString(pdf))) return {};
        return PagesPdf(pdf);
    }
    static void Mode(TFicheImpOrientationSaisieOrientation& f, int mode) {
        f.ComboBoxModeImpression->setCurrentIndex(mode);
        emit f.ComboBoxModeImpression->activated(mode);
    }

    essai::ConnexionNotes connexion_;
    test::ImprimantesEssai imprimantes;
    test::GardeMarges marges;
    uint32_t annee = 0, E = 0, generale = 0, latinGrec = 0, ses = 0, hugo = 0, diderot = 0;
    ResultatPassage dernier;
};

TEST_F(ImpressionsOrientation, TexteDesOptions) {
    struct Cas {
        const char *a, *b, *c, *texte;
    };
    for (const Cas& c : {Cas{"LATINISTES", "", "", "LATINISTES"}, Cas{"LATINISTES", "HELLENISTES", "", "LATINIST - HELLENIS"},
                         Cas{"LATINISTES", "HELLENISTES", "SES", "LATIN - HELLE - SES"}})
        EXPECT_EQ(TexteOptionImpOrientation(c.a, c.b, c.c), c.texte) << c.a << "/" << c.b << "/" << c.c;
}

// The complete sheet: A's class has trimesters, both blocks; E's class is year-long, one block under
// an empty period title. Each pupil on his own page.
TEST_F(ImpressionsOrientation, FicheCompleteTrimestresEtAnnee) {
    const std::vector<std::string> pages = Pdf({{A, E}, {}}, "orientation-fiche-complete", [](auto& f) { Mode(f, 0); });
    ASSERT_GE(pages.size(), 2u);
    const std::string& a = pages[0];
    EXPECT_TRUE(Contient(a, Cle("OrientationDe") + " A")) << a;
    EXPECT_TRUE(Contient(a, Cle("Trim2"))) << a;
    EXPECT_TRUE(Contient(a, Cle("Trim3"))) << a;
    EXPECT_TRUE(Contient(a, "Projet murement reflechi")) << "the comment on one line";
    EXPECT_TRUE(Contient(a, "GENERALE")) << a;
    EXPECT_TRUE(Contient(a, "LATINIST - HELLENIS")) << a;
    EXPECT_TRUE(Contient(a, "LYCEE HUGO")) << a;
    EXPECT_TRUE(Contient(a, "NORD")) << a;
    EXPECT_TRUE(Contient(a, Utf8(TraduireCle("TvlOrientationEleveDef")))) << "A's first wish unfavourable";
    EXPECT_TRUE(Contient(a, Cle("SignatureCPE"))) << "the signatory by default";
    const auto e = std::find_if(pages.begin(), pages.end(), [](const std::string& p) { return Contient(p, " E\n") || Contient(p, "de E"); });
    ASSERT_NE(e, pages.end());
    EXPECT_FALSE(Contient(*e, Cle("Trim2"))) << *e;
    EXPECT_FALSE(Contient(*e, Cle("Trim3"))) << *e;
    EXPECT_TRUE(Contient(*e, Cle("DecisionDefinitive"))) << *e;
    EXPECT_TRUE(Contient(*e, "3Z")) << *e;
}

// The signatory by default is wider than the last column it is written in: it ends at the right
// margin, as the pupil's options do, instead of running past it.
TEST_F(ImpressionsOrientation, SignataireDansLaMarge) {
    const std::vector<std::string> pages = Pdf({{A}, {}}, "orientation-signataire", [](auto& f) { Mode(f, 0); });
    ASSERT_FALSE(pages.empty());
    const std::vector<test::MotPdf> mots = test::MotsPdf(test::DossierArtefacts() + "/orientation-signataire-superviseur.pdf");
    // the right end of the line holding a word, on page 1: the highest such line
    const auto finDeLigne = [&](const std::string& mot) {
        const test::MotPdf* premier = nullptr;
        for (const test::MotPdf& m : mots)
            if (m.page == 1 && m.texte == mot && (!premier || m.yMin < premier->yMin)) premier = &m;
        double fin = -1;
        if (premier)
            for (const test::MotPdf& m : mots)
                if (m.page == 1 && std::abs(m.yMin - premier->yMin) < 1) fin = std::max(fin, m.xMax);
        return fin;
    };
    const double options = finDeLigne("Options"), signataire = finDeLigne("conseiller");
    ASSERT_GT(options, 0);
    ASSERT_GT(signataire, 0) << "the signatory printed";
    // A4, 595 points wide, and its right margin of 10 mm
    const double marge = 595.0 - 10 * 72 / 25.4;
    EXPECT_LT(options, marge);
    EXPECT_LE(signataire, marge + 0.5) << "nothing past the margin";
    EXPECT_GT(signataire, options - 3) << "its end at the margin, where the options end";
}

// The request forms: the first step prints nothing for E's year-long class (alone, nothing to
// print); the second recalls A's first step with its council opinion, no comment of a wish, and
// gives E the family's request without a recall.
TEST_F(ImpressionsOrientation, DemandesDesFamilles) {
    essai::GardeCrochet<TProcAfficherMessage> garde{ProcAfficherMessage};
    std::vector<std::string> messages;
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(t);
        return int(vcl::mrOk);
    };
    const auto premiere = [](auto& f) {
        Mode(f, 1);
        QTest::mouseClick(f.PremiereDemande, Qt::LeftButton, {}, QPoint(5, 5));
    };
    EXPECT_TRUE(Pdf({{E}, {}}, "orientation-demande1-annee", premiere).empty());
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie")});
    const std::vector<std::string> p1 = Pdf({{A, E}, {}}, "orientation-demande1", premiere);
    ASSERT_EQ(p1.size(), 1u) << "A's form alone";
    EXPECT_TRUE(Contient(p1[0], Cle("Demande1FamilleTrim"))) << p1[0];
    EXPECT_TRUE(Contient(p1[0], Cle("Quatdemande"))) << p1[0];
    EXPECT_TRUE(Contient(p1[0], Cle("Signature"))) << p1[0];

    const std::vector<std::string> p2 = Pdf({{A, E}, {}}, "orientation-demande2", [](auto& f) {
        Mode(f, 1);
        QTest::mouseClick(f.DeuxiemeDemande, Qt::LeftButton, {}, QPoint(5, 5));
    });
    ASSERT_EQ(p2.size(), 2u);
    // E's year-long class: the family's request without a period, no recall
    EXPECT_TRUE(Contient(p2[1], Cle("OrientationDe") + " E")) << p2[1];
    EXPECT_TRUE(Contient(p2[1], Cle("DemandeFamille"))) << p2[1];
    EXPECT_FALSE(Contient(p2[1], Cle("RecapTrim2"))) << p2[1];
    EXPECT_TRUE(Contient(p2[1], Cle("Premdemande"))) << p2[1];
    EXPECT_TRUE(Contient(p2[0], Cle("Demande2FamilleTrim"))) << p2[0];
    EXPECT_TRUE(Contient(p2[0], Cle("RecapTrim2"))) << p2[0];
    EXPECT_FALSE(Contient(p2[0], "Projet murement")) << "no comment of a wish on a request form";
    EXPECT_FALSE(Contient(p2[0], Cle("Demande1FamilleTrim"))) << "only the second form";
}

// The list mode for the level: orientations in label order, the establishments by their ident, each
// listed once with its languages.
TEST_F(ImpressionsOrientation, ListeDesOrientations) {
    const std::vector<std::string> pages = Pdf({{A}, {}}, "orientation-liste", [](auto& f) { Mode(f, 2); });
    ASSERT_FALSE(pages.empty());
    const std::string& t = pages.back();
    EXPECT_TRUE(Contient(t, Cle("Listeorientation") + " " + LireEnregistrement<Niveau>(niveau)->Nom.Texte())) << t;
    EXPECT_LT(t.find("2GT"), t.find("CAP")) << t;
    EXPECT_TRUE(Contient(t, "GENERALE")) << t;
    EXPECT_TRUE(Contient(t, "SES")) << t;
    const std::string h = std::to_string(Ident(hugo)), d = std::to_string(Ident(diderot));
    EXPECT_TRUE(Contient(t, h + ", " + d) || Contient(t, d + ", " + h)) << t;
    EXPECT_TRUE(Contient(t, "LYCEE HUGO")) << t;
    EXPECT_TRUE(Contient(t, "PARIS (75)")) << t;
    EXPECT_TRUE(Contient(t, "ALLEMAND, ANGLAIS")) << "languages in label order";
    EXPECT_FALSE(Contient(t, Cle("Suite"))) << t;
}

// The rows of the list themselves: the speciality's second option a row of its own, spans counted
// from the orientation's first row; an option with many establishments takes more rows and its
// last row holds the whole list; the establishments' list continued on a new page says so.
TEST_F(ImpressionsOrientation, LignesDeLaListe) {
    const uint32_t lien = [&] {
        uint32_t n = 0;
        ParcourirNumeros(UniteRelationsSpecialiteOption().Table(), [&] {
            if (RelationSpecialiteOptionCourante().Option == ses) n = StockageNumeroRecordCourant(UniteRelationsSpecialiteOption().Table());
            return false;
        });
        return n;
    }();
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(EtablissementsAccueilCreer("X" + std::to_string(i), "LYCEE " + std::to_string(i), "01", "BOURG"));
        ASSERT_TRUE(RelationsOptionEtablissementAccueilCreer(lien, NumeroCourant(UniteEtablissementsAccueil())));
    }
    OptionsImpSaisieOrientation o;
    o.Mode = 2;
    ConstructeurImpSaisieOrientation c(o, 16);
    c.AjouterListeOrientations(niveau);
    const std::vector<LigneImpSaisieOrientation>& l = c.Lignes();
    std::vector<const LigneImpSaisieOrientation*> gt2;
    for (const auto& x : l)
        if (x.Genre == GenreLigneImpOrientation::ListeOrientation && x.Cellule(1) == "2GT") gt2.push_back(&x);
    ASSERT_GE(gt2.size(), 3u);
    EXPECT_EQ(gt2[0]->Cellule(4), "GENERALE");
    EXPECT_EQ(gt2[0]->Cellule(8), "LATINIST - HELLENIS");
    EXPECT_EQ(gt2[1]->Cellule(8), "SES");
    EXPECT_EQ(gt2[1]->EtendueOrientation, 1u);
    EXPECT_EQ(gt2[1]->EtendueSpecialite, 1u);
    EXPECT_EQ(gt2[1]->EtendueOption, 0u);
    EXPECT_EQ(gt2[2]->Cellule(8), "SES") << "more codes, the option repeated";
    EXPECT_EQ(gt2[2]->EtendueOption, 1u);
    // the option's last row holds its fourteen codes
    const std::string tous = gt2.back()->Cellule(9);
    EXPECT_EQ(std::count(tous.begin(), tous.end(), ','), 13) << tous;
    for (const auto* x : gt2) EXPECT_LE(x == gt2.back() ? 0u : x->Cellule(9).size(), 40u);
    // fifteen establishments do not hold on the rest of a 16-row page: the title again, continued
    int titres = 0, suites = 0;
    for (const auto& x : l)
        if (x.Genre == GenreLigneImpOrientation::TitreListeEtablissement) {
            ++titres;
            suites += Contient(x.Cellule(1), TraduireCle("EcnImpOrientationSaisieOrientationSuite")) ? 1 : 0;
        }
    EXPECT_GE(titres, 2);
    EXPECT_EQ(suites, titres - 1) << "the first title without the continuation text";
    size_t etablissements = 0;
    for (const auto& x : l) etablissements += x.Genre == GenreLigneImpOrientation::ListeEtablissement ? 1 : 0;
    EXPECT_EQ(etablissements, 14u) << "HUGO once though it offers two options";
}

// The sheet's rows for a few choices: the blocks' titles for trimesters, semesters and the year; the
// appeal's box crossed for A alone; the signatory row only
// with the box ticked and a text; with the list interleaved it follows each request form on a new
// page, and each pupil starts on a page of his own.
TEST_F(ImpressionsOrientation, LignesDeLaFiche) {
    using G = GenreLigneImpOrientation;
    const auto lignes = [](const OptionsImpSaisieOrientation& o, const std::vector<uint32_t>& eleves) {
        ConstructeurImpSaisieOrientation c(o, 200);
        for (const uint32_t e : eleves) c.AjouterEleve(LireEleveImpOrientation(e));
        return c.Lignes();
    };
    const auto compter = [](const std::vector<LigneImpSaisieOrientation>& v, G genre) {
        return std::count_if(v.begin(), v.end(), [genre](const LigneImpSaisieOrientation& l) { return l.Genre == genre; });
    };
    struct Cas {
        const char* quoi;
        bool signataire;
        std::string texte;
        long signatures;
    };
    for (const Cas& c : {Cas{"ticked with a text", true, "Le principal", 1}, Cas{"ticked, empty text", true, "", 0},
                         Cas{"not ticked", false, "Le principal", 0}}) {
        OptionsImpSaisieOrientation o;
        o.Signataire = c.signataire;
        o.TexteSignataire = c.texte;
        const std::vector<LigneImpSaisieOrientation> v = lignes(o, {A});
        EXPECT_EQ(compter(v, G::Signature), c.signatures) << c.quoi;
    }
    // the blocks' period titles by the class's period scheme
    struct Periodes {
        uint8_t genre;
        std::vector<std::string> titres;
    };
    const std::string effective = TraduireCle("EcnImpOrientationSaisieOrientationOrientationEffective");
    for (const Periodes& p : {Periodes{1, {"Trim2", "Trim3"}}, Periodes{2, {"Sem1", "Sem2"}}, Periodes{3, {""}}}) {
        EleveImpOrientation e = LireEleveImpOrientation(A);
        e.GenrePeriodes = p.genre;
        ConstructeurImpSaisieOrientation c(OptionsImpSaisieOrientation{}, 200);
        c.AjouterEleve(e);
        std::vector<std::string> titres, attendus;
        for (const auto& l : c.Lignes())
            if (l.Genre == G::TitreRecapitulatif && l.Cellule(3) != effective) titres.push_back(l.Cellule(3));
        for (const std::string& t : p.titres) attendus.push_back(t.empty() ? t : TraduireCle("EcnImpOrientationSaisieOrientation" + t));
        EXPECT_EQ(titres, attendus) << int(p.genre);
    }

    OptionsImpSaisieOrientation o;
    o.TexteSignataire = "Le principal";
    const std::vector<LigneImpSaisieOrientation> deux = lignes(o, {A, B});
    ASSERT_EQ(deux.size(), 400u) << "each pupil on a page of his own";
    std::vector<int> appels;
    for (const auto& l : deux)
        if (l.Genre == G::TitreAppel) appels.push_back(l.Marque);
    EXPECT_EQ(appels, (std::vector<int>{1, 0})) << "A appealed, B did not";
    EXPECT_EQ(deux[200].Genre, G::TitreImpression);

    o.Mode = 1;
    o.ListeIntercalee = true;
    const std::vector<LigneImpSaisieOrientation> v = lignes(o, {A, E});
    const std::string titreListe = TraduireCle("EcnImpOrientationSaisieOrientationListeorientation");
    std::vector<size_t> listes;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].Genre == G::TitreDemande && v[i].Cellule(1).rfind(titreListe, 0) == 0) listes.push_back(i);
    ASSERT_EQ(listes.size(), 1u) << "A's form and its list; nothing for E's year-long class";
    EXPECT_EQ(listes[0] % 200, 0u) << "the list on a new page";
    EXPECT_EQ(v.size() % 200, 0u);
}

// A page too small for one row: the no-room message, nothing printed.
TEST_F(ImpressionsOrientation, SansPlace) {
    essai::GardeCrochet<TProcAfficherMessage> garde{ProcAfficherMessage};
    std::vector<std::string> messages;
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(t);
        return int(vcl::mrOk);
    };
    const std::vector<std::string> pages = Pdf({{A}, {}}, "orientation-sans-place", [](auto& f) {
        f.QRVCLReport1.SetTopMargin(140);
        f.QRVCLReport1.SetBottomMargin(150);
    });
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(dernier.Pages, 0);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")});
}

// The documents per pupil's silent run: the options saved by the last closing (request forms of the
// second step), not the defaults; the pupil's name in the document title.
TEST_F(ImpressionsOrientation, LotSilencieuxAvecOptionsEnregistrees) {
    {
        TFicheImpOrientationSaisieOrientation fiche({{A}, {}});
        fiche.show();
        Mode(fiche, 1);
        QTest::mouseClick(fiche.DeuxiemeDemande, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
    }
    const std::string pdf = test::DossierArtefacts() + "/orientation-lot-silencieux-superviseur.pdf";
    QFile::remove(QString::fromStdString(pdf));
    TFicheImpOrientationSaisieOrientation lot(nullptr, 2, [&] { return DemandeImpSaisieOrientation{{A, C}, {A, B, C}}; });
    lot.QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
    ASSERT_TRUE(lot.ImprimerOrientation(1, A));
    EXPECT_EQ(lot.Options.Mode, 1);
    EXPECT_TRUE(lot.Options.DeuxiemeDemande);
    EXPECT_TRUE(Contient(lot.QRVCLReport1.TitreDocument, " - A")) << lot.QRVCLReport1.TitreDocument;
    const std::vector<std::string> pages = PagesPdf(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(Contient(pages[0], Cle("RecapTrim2"))) << pages[0];
    // the whole batch: the classes' pupils in name order, B's form though he has no wish
    lot.ImprimerSelection = false;
    ASSERT_TRUE(lot.ImprimerOrientation(1, 0));
    EXPECT_EQ(PagesPdf(pdf).size(), 3u);
}

// The recap of the list: C has three first-step requests and two second-step ones; with every
// request shown his block is three lines, the second step's cells of lines 2 and 3 empty; no appeal,
// no definitive decision printed though one exists.
TEST_F(ImpressionsOrientation, RecapitulatifTroisDemandes) {
    Entree(C, 1, 1, cap, 1);
    Entree(C, 1, 3, redoub, 3);
    Entree(C, 5, 1, redoub, 0);
    DemandeImpRecapOrientation d;
    d.Lignes = Lignes();
    TrierLignesOrientation(d.Lignes, 0);
    d.AfficherTout = true;
    d.TexteClasse = "3A";
    d.TexteNiveau = "ORIENTATION";
    d.LibelleEtape1 = "Trimestre 2";
    d.LibelleEtape2 = "Trimestre 3";
    const auto rangC = size_t(std::find_if(d.Lignes.begin(), d.Lignes.end(), [&](const auto& l) { return l.Eleve == C; }) - d.Lignes.begin());
    std::vector<size_t> tous;
    for (size_t i = 0; i < d.Lignes.size(); ++i) tous.push_back(i);
    const std::vector<LigneImpRecapOrientation> lignes = LignesImpRecapOrientation(d, {rangC}, 40);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].Demande2.Texte(), "CAP");
    EXPECT_EQ(lignes[1].Demande2.Texte(), "REDOUB");
    EXPECT_EQ(lignes[2].Demande2.Texte(), "");
    EXPECT_EQ(lignes[2].Demande1.Texte(), "REDOUB");
    EXPECT_EQ(lignes[0].DecisionDefinitive.Texte(), "") << "no appeal";
    // a block is never split: with four rows a page after A's two, C's three go to the next page
    d.AfficherTout = true;
    const auto rangA = size_t(std::find_if(d.Lignes.begin(), d.Lignes.end(), [&](const auto& l) { return l.Eleve == A; }) - d.Lignes.begin());
    const std::vector<LigneImpRecapOrientation> pages = LignesImpRecapOrientation(d, {rangA, rangC}, 4);
    ASSERT_EQ(pages.size(), 7u);
    EXPECT_EQ(pages[2].GenreLigne, 0);
    EXPECT_EQ(pages[4].Nom.Texte(), "C");
    d.AfficherTout = false;
    EXPECT_EQ(LignesImpRecapOrientation(d, tous, 40).size(), d.Lignes.size()) << "one line a pupil";

    d.AfficherTout = true;
    d.Selection = {rangC};
    const std::string pdf = test::DossierArtefacts() + "/orientation-recapitulatif-superviseur.pdf";
    {
        TFicheImpOrientationSaisieRecap fiche(d);
        ASSERT_TRUE(fiche.Erreur.empty());
        fiche.show();
        QTest::mouseClick(fiche.QRVCLImprimante1->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(pdf));
            r.ExportPng(test::DossierArtefacts() + "/orientation-recapitulatif-superviseur", 50);
        };
        QTest::mouseClick(fiche.QRVCLImprimante1->BtnApercu, Qt::LeftButton);
        QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
    }
    const std::vector<std::string> texte = PagesPdf(pdf);
    ASSERT_EQ(texte.size(), 1u);
    // the answers' titles, 100 of the 2,350 parts of 190 mm: shortened to their column, both read
    const double colonneReponse = 100.0 / 2350 * 190 * 72 / 25.4;
    int reponses = 0;
    for (const test::MotPdf& m : test::MotsPdf(pdf))
        if (m.texte.rfind(Utf8("R\xe9p"), 0) == 0) {
            ++reponses;
            EXPECT_LE(m.xMax - m.xMin, colonneReponse) << m.texte;
        }
    EXPECT_EQ(reponses, 2);
    EXPECT_FALSE(Contient(texte[0], " V ")) << "in colour the appeal is a picture";
    EXPECT_TRUE(Contient(texte[0], Utf8(TraduireCle("EcnImpOrientationSaisieRecapTitrePage")))) << texte[0];
    EXPECT_TRUE(Contient(texte[0], "Trimestre 2")) << texte[0];
    EXPECT_TRUE(Contient(texte[0], "ORIENTATION")) << texte[0];
    for (const char* nom : {"A", "B", "C", "D"}) EXPECT_TRUE(Contient(texte[0], std::string("\n") + nom + " ") || Contient(texte[0], std::string(" ") + nom + " ")) << nom;
    // in black and white the appeal is a "V", on A's and D's lines
    const std::string noir = test::DossierArtefacts() + "/orientation-recapitulatif-noir-et-blanc-superviseur.pdf";
    {
        TFicheImpOrientationSaisieRecap fiche(d);
        fiche.show();
        QTest::mouseClick(fiche.QRVCLImprimante1->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(fiche.QRVCLImprimante1->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(noir));
            r.ExportPng(test::DossierArtefacts() + "/orientation-recapitulatif-noir-et-blanc-superviseur", 50);
        };
        QTest::mouseClick(fiche.QRVCLImprimante1->BtnApercu, Qt::LeftButton);
        QTest::mouseClick(fiche.QRVCLImprimante1->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
    }
    const std::vector<std::string> nb = PagesPdf(noir);
    ASSERT_EQ(nb.size(), 1u);
    int v = 0;
    for (size_t p = nb[0].find(" V "); p != std::string::npos; p = nb[0].find(" V ", p + 1)) ++v;
    EXPECT_EQ(v, 2) << nb[0];
    // an empty list: the form says so and is not shown
    EXPECT_EQ(TFicheImpOrientationSaisieRecap(DemandeImpRecapOrientation{}).Erreur, TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie"));
}

} // namespace imp_orientation
} // namespace
} // namespace tvl
