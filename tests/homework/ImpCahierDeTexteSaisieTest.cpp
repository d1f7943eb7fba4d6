// The printout of the shown notebook entry over the fixture timetable (6A's Tuesday maths with
// DUPONT, week 3 = Tuesday 15 September 2026), the supervisor logged in: its rows against rows
// written by hand with the options on and off (singular and plural labels, the content left out of
// an empty entry, an entry with a category and no title, no work at all), the course and entry it
// needs, the subject's elision, an address longer than the line, and the printout exported to PDF
// and read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/VclDialogue.h"
#include "homework/ImpCahierCommun.h"
#include "homework/ImpCahierDeTexteSaisie.h"
#include "homework/SaisieCahier.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiCours.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/services/TvlMatieres.h"

namespace tvl {
namespace {

using Q = essai::Quinzaine;

// A row as the test writes it: its kind and its three texts.
struct Rangee {
    int Genre;
    std::string T1, T2, T3;
    bool operator==(const Rangee&) const = default;
};
void PrintTo(const Rangee& r, std::ostream* os) { *os << r.Genre << " [" << r.T1 << "|" << r.T2 << "|" << r.T3 << "]"; }

DocumentJoint Image(uint8_t nature, const std::string& libelle, uint32_t professeur) {
    DocumentJoint r{};
    r.Nature = nature;
    r.Libelle.Affecter(libelle);
    // a source that is not there: the record alone, nothing copied
    r.Adresse.Affecter(nature == kNatureDocumentFichier ? "/nulle-part/" + libelle : "https://exemple.fr/" + libelle);
    r.Professeur = professeur;
    return r;
}

class ImpCahierSaisie : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<EtatSaisieCahier> etat_{EtatCahier()};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    test::ImprimantesEssai imprimantes_;
    std::vector<std::string> messages;
    uint32_t cahier = 0, lecon = 0, exercice = 0, redaction = 0;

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
        ViderOptions();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        ASSERT_TRUE(CreerCahierDeTexte("Pythagore", e.mardi, essai::Semaines({3})));
        cahier = CahierDeTexteNumeroCourant();
        ASSERT_TRUE(ModifierContenuCahierDeTexte(CreerTexteChaine("Le triangle\trectangle")));
        ASSERT_TRUE(CreerTravailAFaire("Le th\xE9or\xE8me", kTravailAApprendre, cahier, Q::Jour(22)));
        lecon = NumeroCourant(UniteTravauxAFaire());
        ASSERT_TRUE(CreerTravailAFaire("Exercice 3", kTravailAFaire, cahier, Q::Jour(18)));
        exercice = NumeroCourant(UniteTravauxAFaire());
        ASSERT_TRUE(CreerTravailAFaire("R\xE9" "daction", kTravailAFaire, cahier, Q::Jour(18)));
        redaction = NumeroCourant(UniteTravauxAFaire());
        ASSERT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentFichier, "figure.pdf", e.dupont), 0, cahier, true, 0));
        ASSERT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentFichier, "annexe.pdf", e.dupont), 0, cahier, true, 0));
        ASSERT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentLien, "geogebra", e.dupont), 0, cahier, true, 46000.0));
        ASSERT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentFichier, "fiche.pdf", e.dupont), exercice, cahier, true, 0));
        ASSERT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentLien, "video", e.dupont), exercice, cahier, true, 46000.0));
        // the entry screen on that Tuesday, per teacher
        EtatCahier().CoursSelectionneCahier = EtatCahier().CoursAfficheParProfesseur = e.mardi;
        EtatCahier().DateAfficheeCahier = Q::Jour(15);
    }
    void TearDown() override {
        ViderOptions();
        EssaiEmploiDuTemps::TearDown();
    }
    static void ViderOptions() {
        for (const char* n : {"impCahierDeTexteSaisieParProf", "impCahierDeTexteSaisieParClasse"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(n)) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }
    static std::string T(const char* cle) { return TraduireCle(cle); }
    static void Options(TFicheImpCdTSaisie& f, bool sitesCdT, bool piecesCdT, bool piecesTaF, bool sitesTaF) {
        f.CheckBoxAvecUrlCdT->setChecked(sitesCdT);
        f.CheckBoxAvecPiecesJointesCdT->setChecked(piecesCdT);
        f.CheckBoxAvecPiecesJointesTravail->setChecked(piecesTaF);
        f.CheckBoxAvecUrlTravail->setChecked(sitesTaF);
    }
    static std::vector<Rangee> Rangees(TFicheImpCdTSaisie& f) {
        f.Lignes().Creer();
        f.ConstruireLignes();
        std::vector<Rangee> v;
        for (uint32_t i = 1; f.Lignes().Lire(i); ++i) {
            const LigneImpCdTSaisie& l = f.Lignes().Courante();
            v.push_back({l.Genre, l.Texte1.Texte(), l.Texte2.Texte(), l.Texte3.Texte()});
        }
        f.Lignes().Liberer();
        return v;
    }
    // The due-date label of the fixture's two due days.
    static std::string PourLe(double jour) {
        return "- " + T("EcnImpCahierDeTexteSaisiePourLe") + " " + (jour == Q::Jour(22) ? "mardi 22 septembre" : "vendredi 18 septembre") + " :";
    }
};

// Every option on: the content with its heading, the entry's two files under the plural label and
// its link under the singular one, the work to learn then to do, the work's file and link.
TEST_F(ImpCahierSaisie, RangeesAvecToutesLesOptions) {
    TFicheImpCdTSaisie f(DemandeImpCdTSaisieDeLEcran(false));
    ASSERT_EQ(f.Erreur, "");
    Options(f, true, true, true, true);
    const std::string pourLe22 = PourLe(Q::Jour(22)), pourLe18 = PourLe(Q::Jour(18));
    const std::vector<Rangee> attendu = {
        {7, "", "", ""},
        {0, T("EcnAffSaisieCahierContenu") + " :", "", ""},
        {7, "", "", ""},
        {1, "Pythagore", "", ""},
        {7, "", "", ""},
        {2, "Le triangle rectangle", "", ""},
        {7, "", "", ""},
        {3, T("EcnImpCahierDeTexteSaisiePiecesATelecharger") + " :", "annexe.pdf", ""},
        {3, "", "figure.pdf", ""},
        {3, T("EcnImpCahierDeTexteSaisieSiteAConsulter") + " :", "geogebra", ""},
        {7, "", "", ""},
        {0, T("EcnAffSaisieCahierTravailALaMaison"), "", ""},
        {7, "", "", ""},
        {4, T("TvlTravailAFaireGenreAApprendre"), "", ""},
        {5, pourLe22, "Le th\xE9or\xE8me", ""},
        {4, T("TvlTravailAFaireGenreAFaire"), "", ""},
        {5, pourLe18, "Exercice 3", ""},
        {6, "", T("EcnImpCahierDeTexteSaisieTelecharger") + " :", "fiche.pdf"},
        {6, "", T("EcnImpCahierDeTexteSaisieConsulter") + " :", "video"},
        {5, pourLe18, "R\xE9" "daction", ""},
    };
    EXPECT_EQ(Rangees(f), attendu);
    // the first column holds the longest label, the second "Télécharger", the third takes the rest
    EXPECT_GT(f.Largeurs()[0], f.Largeurs()[1]);
    EXPECT_EQ(f.Largeurs()[2], 10);
}

// The options off: no attached item at all; an entry left with only its files is empty, and its
// content section goes whole; a category without title gives an empty title row; no work at all
// gives the no-work heading alone.
TEST_F(ImpCahierSaisie, RangeesSansOptionsEtEntreesPresqueVides) {
    const Rangee blanc{7, "", "", ""};
    {
        TFicheImpCdTSaisie f(DemandeImpCdTSaisieDeLEcran(false));
        Options(f, false, false, false, false);
        const std::vector<Rangee> r = Rangees(f);
        for (const Rangee& x : r) EXPECT_TRUE(x.Genre != 3 && x.Genre != 6) << x.T2;
        EXPECT_EQ(r.size(), 15u);
    }
    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), cahier));
    ASSERT_TRUE(ModifierTitreCahierDeTexte(""));
    ASSERT_TRUE(ModifierContenuCahierDeTexte(0));
    for (uint32_t t : {lecon, exercice, redaction}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteTravauxAFaire().Table(), t));
        SupprimerTravailAFaire();
    }
    const std::vector<Rangee> sansTravail = {{0, T("EcnImpCahierDeTexteSaisiePasDeTravail") + ".", "", ""}, blanc};
    {
        TFicheImpCdTSaisie f(DemandeImpCdTSaisieDeLEcran(false));
        Options(f, false, false, false, false);
        EXPECT_EQ(Rangees(f), sansTravail) << "only files, not printed: the entry is empty";
    }
    ASSERT_TRUE(CreerCategorieCahierDeTexte("Cours"));
    const uint32_t categorie = NumeroCourant(UniteCategoriesCahierDeTexte());
    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), cahier));
    ASSERT_TRUE(ModifierNatureCahierDeTexte(categorie));
    {
        TFicheImpCdTSaisie f(DemandeImpCdTSaisieDeLEcran(false));
        Options(f, false, false, false, false);
        std::vector<Rangee> attendu = {blanc, {0, T("EcnAffSaisieCahierContenu") + " :", "", ""}, blanc, {1, "", "", ""}, blanc,
                                       {2, "", "", ""}, blanc, blanc};
        attendu.insert(attendu.end(), sansTravail.begin(), sansTravail.end());
        EXPECT_EQ(Rangees(f), attendu) << "a category without title: an empty title row";
    }
}

// An address longer than the line, in the content and in a work, is cut where the line ends: every
// row fits its width and, put back together, the rows give the whole text.
TEST_F(ImpCahierSaisie, MotPlusLongQueLaLigneCoupeSansPerte) {
    std::string adresse = "https://exemple.fr/";
    for (int i = 0; i < 20; ++i) adresse += "chapitre" + std::to_string(i) + "-";
    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), cahier));
    ASSERT_TRUE(ModifierContenuCahierDeTexte(CreerTexteChaine("Voir " + adresse)));
    ASSERT_TRUE(StockageAllerAuRecord(UniteTravauxAFaire().Table(), redaction));
    ASSERT_TRUE(ModifierLibelleTravailAFaire(adresse));
    ASSERT_EQ(LireLibelleTravailAFaire(redaction), adresse);
    TFicheImpCdTSaisie f(DemandeImpCdTSaisieDeLEcran(false));
    Options(f, false, false, false, false);
    const std::vector<Rangee> r = Rangees(f);
    const double page = LargeurImprimableImpCahier(f.QRVCLReport1);
    const double travail = page - f.Largeurs()[0];
    std::string contenu, travaux;
    size_t lignesContenu = 0, lignesTravaux = 0;
    for (const Rangee& x : r) {
        if (x.Genre == 2) {
            EXPECT_LE(LargeurTexteImpCahier(f.QRVCLReport1, x.T1), page) << x.T1;
            contenu += x.T1;
            ++lignesContenu;
        } else if (x.Genre == 5) {
            EXPECT_LE(LargeurTexteImpCahier(f.QRVCLReport1, x.T2), travail) << x.T2;
            travaux += x.T2;
            ++lignesTravaux;
        }
    }
    EXPECT_EQ(contenu, "Voir" + adresse);
    EXPECT_GE(lignesContenu, 3u);
    EXPECT_EQ(travaux, "Le th\xE9or\xE8me" "Exercice 3" + adresse);
    EXPECT_GE(lignesTravaux, 4u);
}

// What the printout needs: the course the screen must show, then that course's entry in the
// screen's week; per class the course shown per class.
TEST_F(ImpCahierSaisie, CoursEtEntreeNecessaires) {
    struct Cas {
        const char* Quoi;
        bool ParClasse;
        uint32_t Selectionne, ParProf, ParClasseCours;
        double Date;
        const char* Erreur;
    } cas[] = {
        {"per teacher", false, 0, 0, 0, Q::Jour(15), ""},
        {"nothing selected", false, 0, 0, 0, Q::Jour(15), "TvlRepImpressionAucunCoursSelectionne"},
        {"shown but not selected", false, 0, 0, 0, Q::Jour(15), "TvlRepImpressionAucunCoursSelectionne"},
        {"another week", false, 0, 0, 0, Q::Jour(22), "TvlRepImpressionAucuneDonneeAImprimer"},
        {"per class", true, 0, 0, 0, Q::Jour(15), ""},
        {"per class, none shown", true, 0, 0, 0, Q::Jour(15), "TvlRepImpressionAucunCoursSelectionne"},
        {"per class, no entry", true, 0, 0, 0, Q::Jour(15), "TvlRepImpressionAucuneDonneeAImprimer"},
    };
    cas[0].Selectionne = cas[0].ParProf = e.mardi;
    cas[2].ParProf = e.mardi;
    cas[3].Selectionne = cas[3].ParProf = e.mardi;
    cas[4].ParClasseCours = e.mardi;
    cas[6].ParClasseCours = e.jeudi;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        EtatCahier().CoursSelectionneCahier = c.Selectionne;
        EtatCahier().CoursAfficheParProfesseur = c.ParProf;
        EtatCahier().CoursAfficheParClasse = c.ParClasseCours;
        EtatCahier().DateAfficheeCahier = c.Date;
        TFicheImpCdTSaisie f(DemandeImpCdTSaisieDeLEcran(c.ParClasse));
        EXPECT_EQ(f.Erreur, *c.Erreur ? T(c.Erreur) : std::string());
        if (!*c.Erreur) {
            EXPECT_EQ(f.Cahier(), cahier);
        }
    }
}

// The printout reads its request, never the entry screen: with the screen on nothing, the request
// of that Tuesday's course and week gives the same rows as the screen's request did; the screen on
// the course and the request on another week finds no entry.
TEST_F(ImpCahierSaisie, LaDemandeSeuleDitLaSaisie) {
    const DemandeImpCdTSaisie ecran = DemandeImpCdTSaisieDeLEcran(false);
    TFicheImpCdTSaisie depuisEcran(ecran);
    Options(depuisEcran, true, true, true, true);
    const std::vector<Rangee> attendu = Rangees(depuisEcran);
    ASSERT_FALSE(attendu.empty());
    EtatCahier() = {};
    const DemandeImpCdTSaisie demande{false, e.mardi, e.mardi, Q::Jour(15), SemaineCahierDeLaDate(Q::Jour(15))};
    TFicheImpCdTSaisie f(demande);
    ASSERT_EQ(f.Erreur, "");
    EXPECT_EQ(f.Cahier(), cahier);
    Options(f, true, true, true, true);
    EXPECT_EQ(Rangees(f), attendu);
    EtatCahier() = {};
    EtatCahier().CoursSelectionneCahier = EtatCahier().CoursAfficheParProfesseur = e.mardi;
    EtatCahier().DateAfficheeCahier = Q::Jour(15);
    const DemandeImpCdTSaisie autreSemaine{false, e.mardi, e.mardi, Q::Jour(22), SemaineCahierDeLaDate(Q::Jour(22))};
    EXPECT_EQ(TFicheImpCdTSaisie(autreSemaine).Erreur, T("TvlRepImpressionAucuneDonneeAImprimer"));
}

// The title row's subject: elided before an unaccented vowel only, so "Éducation" takes "de".
TEST_F(ImpCahierSaisie, MatiereEliseeDevantUneVoyelle) {
    const std::string de = " de ", da = " " + T("TvlConstDApostrophe") + " ";
    struct Cas {
        std::string Libelle, Attendu;
    } cas[] = {{"MATHS", de + "MATHS"}, {"Anglais", da + "Anglais"}, {"histoire", de + "histoire"}, {"ulysse", da + "ulysse"},
               {"\xC9" "ducation musicale", de + "\xC9" "ducation musicale"}, {"", ""}};
    for (const Cas& c : cas) EXPECT_EQ(PartieMatiereImpCdTSaisie(c.Libelle), c.Attendu) << c.Libelle;
}

// Printed to the office printer: an A4 page holding the title row (class, course of the subject,
// the date, the teacher), the content, the labels and the work.
TEST_F(ImpCahierSaisie, ImprimeEnPdf) {
    bool ouvert = false;
    ResultatPassage passage;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheImpCdTSaisie*>(w); f && f->isVisible()) {
                ouvert = true;
                Options(*f, true, true, true, true);
                QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                passage = f->DernierPassage;
                if (f->isVisible()) f->Close();
                return;
            }
    });
    ASSERT_TRUE(OuvrirFicheImpression<TFicheImpCdTSaisie>(DemandeImpCdTSaisieDeLEcran(false)));
    ASSERT_TRUE(ouvert);
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(Pdf())});
    EXPECT_NE(info.find("595 x 842 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Tavelin - " + U(T("EcnImpCahierDeTexteSaisieTitrePage"))), std::string::npos) << info;
    const std::string t = test::PageImprimee(1);
    for (const std::string& mot : {std::string("6A - Cours de MATHS du mardi 15 septembre 2026 - DUPONT"), U(T("EcnAffSaisieCahierContenu") + " :"),
                                   std::string("Pythagore"), std::string("Le triangle rectangle"),
                                   U(T("EcnImpCahierDeTexteSaisiePiecesATelecharger") + " :"), std::string("annexe.pdf"),
                                   U(T("EcnImpCahierDeTexteSaisieSiteAConsulter") + " :"), U(T("TvlTravailAFaireGenreAApprendre")),
                                   U(PourLe(Q::Jour(22))), U("Le th\xE9or\xE8me"), U(T("EcnImpCahierDeTexteSaisieTelecharger") + " :"),
                                   std::string("fiche.pdf"), std::string("video")})
        EXPECT_NE(t.find(mot), std::string::npos) << mot << "\n" << t;
    // in order: the content before the work, learning before doing
    EXPECT_LT(t.find("Le triangle"), t.find(U(T("EcnAffSaisieCahierTravailALaMaison"))));
    EXPECT_LT(t.find(U("Le th\xE9or\xE8me")), t.find("Exercice 3"));
    test::Poppler("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/impression-cahier-saisi-superviseur")});
}

} // namespace
} // namespace tvl
