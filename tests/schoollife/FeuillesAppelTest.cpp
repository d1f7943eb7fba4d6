// The call sheets printed to the office printer (a PDF) from the attendance menu's command, the
// supervisor logged in, on the small timetable of the school-life tests (four slots a day, 08h
// and 09h in the morning, 10h and 11h in the afternoon): one page per lesson, the lines that close
// a sheet against the rows a page holds, two pupils whose names differ only by case, a study hall,
// the groups, half-days and order chosen, what a pupil's line says of his absences, lateness,
// exclusions and visits, the day without lesson; and the print command while the roll call is
// shown, with its rows and with none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Artefacts.h"
#include "basefile/EnteteBase.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "marks/ConnexionNotes.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/FeuilleAppel.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;
double gAujourdhuiFeuilles = 0;

class FeuillesAppel : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    test::ImprimantesEssai imprimantes_;
    // the year's worked days as the school's settings tell them, here those of the small timetable
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    std::vector<std::string> messages, titres;
    ResultatPassage passage;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ParametresBaseCourante().PremierJour = quinzaine.calendrier.PremierJour;
        ParametresBaseCourante().DernierJour = quinzaine.calendrier.DernierJour;
        ParametresBaseCourante().JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        gAujourdhuiFeuilles = Q::Jour(2, 10) + 0.9;
        AujourdhuiPeriodes = [] { return gAujourdhuiFeuilles; };
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string& titre, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            titres.push_back(titre);
            return int(vcl::mrOk);
        };
        ViderOptions();
        FinaliserFeuilleAppel();
        InitialiserFeuilleAppel();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        FinaliserFeuilleAppel();
        SelectionRessources.Reinitialiser();
        ViderOptions();
        EssaiEmploiDuTemps::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impAbsencesFeuilleAppel")) p->Vider();
    }

    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }
    static size_t Compter(const std::string& texte, const std::string& mot) {
        size_t n = 0;
        for (size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + 1)) ++n;
        return n;
    }
    // The first page's picture under build/test-artifacts.
    static void Image(const std::string& nom) {
        test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                                   QString::fromStdString(test::DossierArtefacts() + "/" + nom)});
    }
    std::string Tout() const {
        std::string t;
        for (int p = 1; p <= test::PagesImprimees(); ++p) t += test::PageImprimee(p);
        return t;
    }

    // The attendance menu's command run; the form, once shown, gets the day and what `choisir`
    // does, then prints to the office printer. False when no form was shown.
    bool Imprimer(double jour, const std::vector<uint32_t>& classes,
                  const std::function<void(TFicheImpAbsenceFeuilleAppel&)>& choisir = {}) {
        SelectionRessources[kVueRessourceClasses].Definir(classes);
        bool ouvert = false;
        passage = {};
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheImpAbsenceFeuilleAppel*>(w); f && f->isVisible()) {
                    ouvert = true;
                    f->SaisieDate->SetDate(jour);
                    emit f->SaisieDate->editingFinished();
                    if (choisir) choisir(*f);
                    QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                    passage = f->DernierPassage;
                    if (f->isVisible()) f->Close();
                    return;
                }
        });
        EXPECT_TRUE(RegistreCoquille().Executer("CmdAbsencesFeuillesAppel"));
        return ouvert;
    }

    // A class of n pupils named ELEVE<class>01... with a Monday 8h course of DUPONT every week.
    uint32_t ClasseDe(const char* nom, int n) {
        EXPECT_TRUE(CreerClasse(nom));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        for (int i = 1; i <= n; ++i) {
            char texte[32];
            std::snprintf(texte, sizeof texte, "ELEVE%s%02d", nom, i);
            const uint32_t eleve = e.UnEleve(texte);
            EXPECT_TRUE(CreerRelationClasseEleve(classe, eleve, Q::Jour(1), Q::Jour(4, 7)));
        }
        e.UnCours(classe, 0, e.maths, 0, 1, e.Annee(), e.dupont);
        return classe;
    }
    // The rows a page holds, as the report counts them for the sheets (a print of 6A's Monday).
    uint32_t LignesParPage() {
        EXPECT_TRUE(Imprimer(Q::Jour(7), {e.sixieme}));
        return passage.LignesParPage;
    }
};

// One page for a sheet of pupils; the heading names the class, the day, the hours, the subject,
// the teacher and the room; a second lesson of the day starts a second page.
TEST_F(FeuillesAppel, UneFeuilleParCoursAvecSonEntete) {
    // Tuesday 8 September (week 2): 6A's maths with DUPONT at 9h; a French lesson at 11h in B12
    const uint32_t francais = e.UnCours(e.sixieme, 0, e.francais, 7, 1, e.Annee(), e.leroy);
    ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), francais));
    Cours k = CoursCourant();
    k.Salle.Affecter("B12");
    ASSERT_TRUE(CoursModifier(k));
    ASSERT_TRUE(Imprimer(Q::Jour(8), {e.sixieme}));
    ASSERT_EQ(test::PagesImprimees(), 2);
    const std::string p1 = test::PageImprimee(1), p2 = test::PageImprimee(2);
    const std::string dupont = U(FormaterNomPrenomProfesseur(e.dupont, true, false));
    EXPECT_NE(p1.find(U("6A - " + FormaterDateHeure("dddd d mmmm", Q::Jour(8)) + " de 09h00 " + TraduireCle("EcnImpAbsenceFeuilleAppelA") +
                        " 10h00")),
              std::string::npos)
        << p1;
    EXPECT_NE(p1.find("MATHS - " + dupont), std::string::npos) << p1;
    EXPECT_NE(p2.find("FRANCAIS - " + U(FormaterNomPrenomProfesseur(e.leroy, true, false)) + " - B12"), std::string::npos) << p2;
    for (const std::string& p : {p1, p2}) {
        EXPECT_NE(p.find("ALICE"), std::string::npos);
        EXPECT_NE(p.find("CLARA"), std::string::npos);
        EXPECT_EQ(p.find("BRUNO"), std::string::npos) << "5B's pupil on 6A's sheet";
    }
    Image("feuille-appel-6A-superviseur");
}

// The end of a sheet against the free lines left on its page: none, one, two, three.
TEST_F(FeuillesAppel, LigneDeFermetureSelonLesLignesLibres) {
    const uint32_t P = LignesParPage();
    ASSERT_GT(P, 10u);
    struct Cas {
        uint32_t libres;
        bool fermeture;
        int blanches;
    };
    int rang = 0;
    for (const Cas c : {Cas{0, false, 0}, Cas{1, true, 0}, Cas{2, true, 1}, Cas{3, true, 2}}) {
        SCOPED_TRACE(c.libres);
        const std::string nom = "C" + std::to_string(rang++);
        const uint32_t classe = ClasseDe(nom.c_str(), int(P - c.libres));
        std::remove(Pdf().c_str());
        ASSERT_TRUE(Imprimer(Q::Jour(7), {classe}));
        EXPECT_EQ(test::PagesImprimees(), 1);
        // the last sheet: no line to fill the page
        EXPECT_EQ(passage.Lignes, P - c.libres + (c.fermeture ? uint32_t(c.blanches) + 1 : 0));
        const std::vector<test::MotPdf> mots = test::MotsPdf(Pdf());
        std::vector<double> eleves, professeur;
        for (const test::MotPdf& m : mots) {
            if (m.texte.rfind("ELEVE", 0) == 0) eleves.push_back(m.yMin);
            if (m.texte == "DUPONT") professeur.push_back(m.yMin);
        }
        std::sort(eleves.begin(), eleves.end());
        ASSERT_EQ(eleves.size(), P - c.libres);
        const double hauteur = eleves[1] - eleves[0];
        const double derniere = eleves.back();
        const auto fermeture = std::find_if(professeur.begin(), professeur.end(), [&](double y) { return y > derniere; });
        ASSERT_EQ(fermeture != professeur.end(), c.fermeture);
        if (c.fermeture) {
            EXPECT_EQ(std::lround((*fermeture - derniere) / hauteur) - 1, c.blanches);
        }
    }
}

// Between sheets the page is filled, so that the next one starts a page; a sheet that fills its
// page exactly leaves no blank page behind it.
TEST_F(FeuillesAppel, LaFeuilleSuivanteCommenceUnePage) {
    const uint32_t P = LignesParPage();
    struct Cas {
        uint32_t premiers;
        uint32_t lignes;
    };
    int rang = 0;
    for (const Cas c : {Cas{P - 5, P + 2 + 3}, Cas{P, P + 2 + 3}, Cas{P + 1, 2 * P + 2 + 3}}) {
        SCOPED_TRACE(c.premiers);
        const std::string a = "A" + std::to_string(rang), b = "B" + std::to_string(rang++);
        const uint32_t premiere = ClasseDe(a.c_str(), int(c.premiers)), seconde = ClasseDe(b.c_str(), 2);
        std::remove(Pdf().c_str());
        ASSERT_TRUE(Imprimer(Q::Jour(7), {premiere, seconde}));
        EXPECT_EQ(passage.Lignes, c.lignes);
        const int pages = test::PagesImprimees();
        ASSERT_EQ(pages, int((c.lignes + P - 1) / P));
        EXPECT_NE(test::PageImprimee(pages).find(b + " - "), std::string::npos);
        EXPECT_EQ(test::PageImprimee(pages - 1).find(b + " - "), std::string::npos);
    }
}

// Two pupils of a class whose names differ only by letter case are two lines of its sheet.
TEST_F(FeuillesAppel, DeuxElevesAuxNomsDifferantParLaCasse) {
    for (const auto& [nom, naissance] : {std::pair{"Durand", 39000.0}, std::pair{"DURAND", 39100.0}}) {
        ASSERT_TRUE(CreerEleve(nom, "Lea", 0, naissance));
        const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, eleve, Q::Jour(1), Q::Jour(4, 7)));
    }
    ASSERT_TRUE(Imprimer(Q::Jour(7), {e.sixieme}));
    QString texte = QString::fromStdString(Tout()).toUpper();
    EXPECT_EQ(texte.count("DURAND LEA"), 2) << texte.toStdString();
}

// The study hall: its text in the heading, nobody to sign the closing line.
TEST_F(FeuillesAppel, PermanenceSansSignature) {
    // Wednesday 30 September (week 5): 5B's maths cancelled, a study course in its place
    ASSERT_TRUE(Imprimer(Q::Jour(30), {e.cinquieme}));
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string p = test::PageImprimee(1);
    EXPECT_EQ(Compter(p, U(TraduireCle("TvlCoursPermanence"))), 1u) << p;
    EXPECT_EQ(p.find("MATHS"), std::string::npos) << "the cancelled lesson printed";
    EXPECT_NE(p.find("BRUNO"), std::string::npos);
}

// A class lesson and one of its group's at the same hour: two sheets with the groups, the class's
// alone without; a half-day chosen leaves out the lessons that start in the other, a lesson
// starting in the morning and running into the afternoon being a morning one.
TEST_F(FeuillesAppel, GroupesEtDemiJournees) {
    // Wednesday 2 September: G1's maths at 9h (ALICE), 6A's French at 9h
    e.UnCours(e.sixieme, 0, e.francais, 9, 1, e.Annee(), e.leroy);
    // Thursday 3 September: 6A's maths at 8h, 9h-11h and 10h (the first afternoon slot)
    e.UnCours(e.sixieme, 0, e.francais, 13, 2, e.Annee(), e.leroy);
    e.UnCours(e.sixieme, 0, e.maths, 14, 1, e.Annee(), e.dupont);
    const auto cocher = [](QCheckBox* TFicheImpAbsenceFeuilleAppel::*boite, bool coche) {
        return [=](TFicheImpAbsenceFeuilleAppel& f) {
            if ((f.*boite)->isChecked() != coche) QTest::mouseClick(f.*boite, Qt::LeftButton);
        };
    };
    struct Cas {
        const char* nom;
        double jour;
        std::function<void(TFicheImpAbsenceFeuilleAppel&)> choisir;
        std::vector<std::string> debuts; // each page's start hour
        bool groupe;
    };
    const std::vector<Cas> cas = {
        {"groupes", Q::Jour(2), cocher(&TFicheImpAbsenceFeuilleAppel::CheckBoxParGroupe, true), {"09h00", "09h00"}, true},
        {"sans groupes", Q::Jour(2), cocher(&TFicheImpAbsenceFeuilleAppel::CheckBoxParGroupe, false), {"09h00"}, false},
        {"journée", Q::Jour(3), {}, {"08h00", "09h00", "10h00"}, false},
        {"matin", Q::Jour(3), cocher(&TFicheImpAbsenceFeuilleAppel::CheckBoxApresMidi, false), {"08h00", "09h00"}, false},
        {"après-midi", Q::Jour(3), cocher(&TFicheImpAbsenceFeuilleAppel::CheckBoxMatin, false), {"10h00"}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::remove(Pdf().c_str());
        ASSERT_TRUE(Imprimer(c.jour, {e.sixieme}, c.choisir));
        ASSERT_EQ(test::PagesImprimees(), int(c.debuts.size()));
        std::string tout;
        for (size_t p = 0; p < c.debuts.size(); ++p) {
            const std::string page = test::PageImprimee(int(p) + 1);
            EXPECT_NE(page.find(" de " + c.debuts[p] + " "), std::string::npos) << page;
            tout += page;
        }
        EXPECT_EQ(tout.find("G1 - ") != std::string::npos, c.groupe) << tout;
        // the options stay for the next print; the whole day back for the next case
        ViderOptions();
    }
}

// The sheets in the order chosen: by class, by start hour, by room.
TEST_F(FeuillesAppel, OrdreDesFeuilles) {
    // Monday 7 September: 5B at 8h (no room) and at 10h in room A; 6A at 8h in room B and at 9h (no room)
    const auto salle = [](uint32_t cours, const char* nom) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), cours));
        Cours k = CoursCourant();
        k.Salle.Affecter(nom);
        ASSERT_TRUE(CoursModifier(k));
    };
    salle(e.UnCours(e.cinquieme, 0, e.maths, 2, 1, e.Annee(), e.dupont), "A");
    salle(e.UnCours(e.sixieme, 0, e.maths, 0, 1, e.Annee(), e.dupont), "B");
    struct Cas {
        QRadioButton* TFicheImpAbsenceFeuilleAppel::*ordre;
        std::vector<std::string> feuilles;
    };
    for (const Cas& c : {Cas{&TFicheImpAbsenceFeuilleAppel::RadioButtonParClasse, {"5B 08h00", "5B 10h00", "6A 08h00", "6A 09h00"}},
                         Cas{&TFicheImpAbsenceFeuilleAppel::RadioButtonParHeure, {"5B 08h00", "6A 08h00", "6A 09h00", "5B 10h00"}},
                         Cas{&TFicheImpAbsenceFeuilleAppel::RadioButtonParSalle, {"5B 08h00", "6A 09h00", "5B 10h00", "6A 08h00"}}}) {
        SCOPED_TRACE(c.feuilles.back());
        std::remove(Pdf().c_str());
        ASSERT_TRUE(Imprimer(Q::Jour(7), {e.sixieme, e.cinquieme}, [&](TFicheImpAbsenceFeuilleAppel& f) {
            QTest::mouseClick(f.*c.ordre, Qt::LeftButton, {}, QPoint(5, 5));
        }));
        std::vector<std::string> feuilles;
        for (int p = 1; p <= test::PagesImprimees(); ++p) {
            const std::string page = test::PageImprimee(p);
            const size_t d = page.find(" de ");
            const std::string classe = page.find("5B - ") != std::string::npos ? "5B" : "6A";
            feuilles.push_back(d == std::string::npos ? "?" : classe + " " + page.substr(d + 4, 5));
        }
        EXPECT_EQ(feuilles, c.feuilles);
    }
}

// Unticking the only half-day left is refused: one of them always stays chosen.
TEST_F(FeuillesAppel, UneDemiJourneeResteChoisie) {
    ASSERT_TRUE(Imprimer(Q::Jour(3), {e.sixieme}, [](TFicheImpAbsenceFeuilleAppel& f) {
        QTest::mouseClick(f.CheckBoxMatin, Qt::LeftButton);
        QTest::mouseClick(f.CheckBoxApresMidi, Qt::LeftButton);
        EXPECT_FALSE(f.CheckBoxMatin->isChecked());
        EXPECT_TRUE(f.CheckBoxApresMidi->isChecked());
    }));
    // Thursday's afternoon holds no lesson of 6A
    ASSERT_EQ(messages, std::vector<std::string>{TraduireCle("TvlRepImpressionAucunCoursDansClasses")});
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impAbsencesFeuilleAppel");
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->LireBooleen("BMatin", true));
    EXPECT_TRUE(p->LireBooleen("BApresMidi", false));
}

// What a pupil's line says, over a lesson on Tuesday 8 September from 8h to 12h.
TEST_F(FeuillesAppel, TextesDesEleves) {
    EXPECT_TRUE(CreerClasse("TXT"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    e.UnCours(classe, 0, e.maths, 4, 4, e.Annee(), e.dupont);
    const auto eleve = [&](const char* nom) {
        const uint32_t n = e.UnEleve(nom);
        EXPECT_TRUE(CreerRelationClasseEleve(classe, n, Q::Jour(1), Q::Jour(4, 7)));
        return n;
    };
    const uint32_t avant = eleve("AVANT"), ouverte = eleve("OUVERTE"), retards = eleve("RETARDS"), infirmerie = eleve("INFIRMERIE"),
                   deux = eleve("DEUXABSENCES"), exclu = eleve("EXCLU"), sansMotif = eleve("SANSMOTIF"), retour = eleve("RETOUR"),
                   soir = eleve("SOIR");
    // from Monday 8h to Tuesday 9h; open from Tuesday 10h
    ASSERT_TRUE(AbsenceCreer(avant, 0, Q::Place(7, 0), Q::Place(8, 1), 0));
    ASSERT_TRUE(AbsenceCreer(ouverte, 0, Q::Place(8, 2), kPlaceOuverte, 0));
    // at 8h for 5 minutes, at 9h without a length, at 10h for 10 minutes
    ASSERT_TRUE(RetardCreer(retards, Q::Place(8, 0), 0, 0, "", 5));
    ASSERT_TRUE(RetardCreer(retards, Q::Place(8, 1), 0, 0, "", 0));
    ASSERT_TRUE(RetardCreer(retards, Q::Place(8, 2), 0, 0, "", 10));
    // left at 9h15, not back
    ASSERT_TRUE(CreerPassageInfirmerie(infirmerie, Q::Jour(8) + (9 * 60 + 15) / 1440.0));
    // left at 9h15, back at 10h20; left at 13h, after the day's last slot, back at 13h30
    for (const auto& [pupil, depart, retourA] : {std::tuple{retour, 9 * 60 + 15, 10 * 60 + 20}, std::tuple{soir, 13 * 60, 13 * 60 + 30}}) {
        ASSERT_TRUE(CreerPassageInfirmerie(pupil, Q::Jour(8) + depart / 1440.0));
        ASSERT_TRUE(ModifierHeureRetourPassageInfirmerie(Q::Jour(8) + retourA / 1440.0));
    }
    // absent at 8h, then from 10h to 11h
    ASSERT_TRUE(AbsenceCreer(deux, 0, Q::Place(8, 0), Q::Place(8, 0), 0));
    ASSERT_TRUE(AbsenceCreer(deux, 0, Q::Place(8, 2), Q::Place(8, 2), 0));
    // excluded from 9h for insolence, from 10h without a reason
    if (NaturePunitionDeGenre(kGenrePunitionExclusion) == 0) NaturesPunitionCreerParDefaut();
    ObjetDossier objet;
    ObjetDossierVider(objet);
    objet.Libelle.Affecter("Insolence");
    ASSERT_TRUE(ObjetDossierCreer(objet));
    const uint32_t insolence = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    for (const auto& [pupil, place, motif] : {std::tuple{exclu, Q::Place(8, 1), insolence}, std::tuple{sansMotif, Q::Place(8, 2), 0u}}) {
        Punition r;
        PunitionVider(r);
        r.Eleve = pupil;
        r.Nature = NaturePunitionDeGenre(kGenrePunitionExclusion);
        r.DateDemande = Q::Jour(8);
        r.PlaceExclusion = int32_t(place);
        r.Duree = 1;
        r.ObjetDossier = motif;
        ASSERT_TRUE(PunitionCreer(r, false));
    }
    ASSERT_TRUE(Imprimer(Q::Jour(8), {classe}));
    Image("feuille-appel-textes-superviseur");
    const std::string page = test::PageImprimee(1);
    const std::string de = U(TraduireCle("EcnImpAbsenceFeuilleAppelDe")), a = U(TraduireCle("EcnImpAbsenceFeuilleAppelA"));
    const std::string mn = U(TraduireCle("TvlRetardMn"));
    struct Cas {
        const char* nom;
        std::string texte;
    };
    for (const Cas& c : {Cas{"AVANT", de + " 08h00 " + a + " 10h00"}, Cas{"OUVERTE", de + " 10h00 " + a + " 12h00"},
                         Cas{"RETARDS", "5 " + mn + ", 10 " + mn},
                         Cas{"INFIRMERIE", U(TraduireCle("TvlConstDe")) + " 09h00 " + U(TraduireCle("TvlConstA")) + " 12h00"},
                         Cas{"RETOUR", U(TraduireCle("TvlConstDe")) + " 09h00 " + U(TraduireCle("TvlConstA")) + " 11h00"},
                         Cas{"DEUXABSENCES", de + " 08h00 " + a + " 11h00"}, Cas{"EXCLU", "Insolence"},
                         Cas{"SANSMOTIF", U(TraduireCle("EcnAffSaisieAbsRetParProfMotifNonPrecise"))}}) {
        SCOPED_TRACE(c.nom);
        const size_t p = page.find(c.nom);
        ASSERT_NE(p, std::string::npos) << page;
        const std::string ligne = page.substr(p, page.find('\n', p) - p);
        EXPECT_NE(ligne.find(c.texte), std::string::npos) << ligne;
    }
    // the evening's visit is in none of the day's lessons
    const size_t p = page.find("SOIR");
    ASSERT_NE(p, std::string::npos) << page;
    EXPECT_EQ(page.substr(p, page.find('\n', p) - p).find(U(TraduireCle("TvlConstA"))), std::string::npos) << page;
}

// An open absence ends at the pupil's last worked place before now, or at the lesson's end when
// that comes first; one that starts after now is not on the sheet yet.
TEST_F(FeuillesAppel, AbsenceOuverteJusquAMaintenant) {
    EXPECT_TRUE(CreerClasse("OUV"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    // Tuesday 8 September from 8h to 12h; absent from 9h, not back
    e.UnCours(classe, 0, e.maths, 4, 4, e.Annee(), e.dupont);
    const uint32_t eleve = e.UnEleve("OUVERTE");
    ASSERT_TRUE(CreerRelationClasseEleve(classe, eleve, Q::Jour(1), Q::Jour(4, 7)));
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Q::Place(8, 1), kPlaceOuverte, 0));
    const std::string de = U(TraduireCle("EcnImpAbsenceFeuilleAppelDe")), a = U(TraduireCle("EcnImpAbsenceFeuilleAppelA"));
    struct Cas {
        const char* nom;
        double maintenant;
        std::string texte; // empty: no absence on the line
    };
    for (const Cas& c : {Cas{"before it starts", Q::Jour(8) + 8.5 / 24, ""}, Cas{"during the lesson", Q::Jour(8) + 10.5 / 24, de + " 09h00 " + a + " 11h00"},
                         Cas{"days later", Q::Jour(2, 10) + 0.9, de + " 09h00 " + a + " 12h00"}}) {
        SCOPED_TRACE(c.nom);
        gAujourdhuiFeuilles = c.maintenant;
        std::remove(Pdf().c_str());
        ASSERT_TRUE(Imprimer(Q::Jour(8), {classe}));
        const std::string page = test::PageImprimee(1);
        const size_t p = page.find("OUVERTE");
        ASSERT_NE(p, std::string::npos) << page;
        const std::string ligne = page.substr(p, page.find('\n', p) - p);
        if (c.texte.empty()) EXPECT_EQ(ligne.find(" " + a + " "), std::string::npos) << ligne;
        else EXPECT_NE(ligne.find(c.texte), std::string::npos) << ligne;
    }
}

// A substitute's lesson names the teachers it replaces; the replaced lesson is not printed.
TEST_F(FeuillesAppel, RemplacementNommeLesProfesseursRemplaces) {
    // Tuesday 22 September (week 4): 6A's maths replaced by French with LEROY from 8h to 11h
    ASSERT_TRUE(Imprimer(Q::Jour(22, 9), {e.sixieme}));
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string p = test::PageImprimee(1);
    const std::string attendu = "FRANCAIS - " + U(FormaterNomPrenomProfesseur(e.leroy, true, false)) + " (" +
                                U(TraduireCle("EcnImpAbsenceFeuilleAppelRemplacementDe")) + " " +
                                U(FormaterNomPrenomProfesseur(e.dupont, true, false)) + ")";
    EXPECT_NE(p.find(attendu), std::string::npos) << p;
    EXPECT_EQ(p.find("MATHS"), std::string::npos) << "the replaced lesson printed";
    EXPECT_NE(p.find(" de 08h00 "), std::string::npos) << p;
}

// A day without lesson in the classes chosen is said, and nothing printed.
TEST_F(FeuillesAppel, JourSansCours) {
    // Wednesday 2 September: 6A has only its group's lesson
    ASSERT_TRUE(Imprimer(Q::Jour(2), {e.sixieme}));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlRepImpressionAucunCoursDansClasses")});
    EXPECT_EQ(titres, std::vector<std::string>{TraduireCle("TvlRepImpressionImpressionImpossible")});
    EXPECT_EQ(test::PagesImprimees(), 0);
}

// The print command while the roll call is shown: one sheet for its lesson, class or group, over
// its slot range, its rows' pupils; said instead of the form when it has no row.
TEST_F(FeuillesAppel, FeuilleDeLAppelAffiche) {
    essai::GardeEtatGrilleAbsences garde;
    // the page's current mode given back, or the next test's page would think the roll call docked
    struct ModeCourantRendu {
        int Mode = ModeCourantAbsences();
        ~ModeCourantRendu() { DefinirModeCourantAbsences(Mode); }
    } modeCourant;
    DefinirModeCourantAbsences(kModeSaisieProfesseur);
    EtatSaisieAppel& a = EtatAppel();
    a.Ouvert = true;
    a.Professeur = e.martin;
    struct Cas {
        const char* nom;
        int mode;
        uint32_t cours, classeOuGroupe;
        double jour;
        int32_t premier, limite;
        std::string entete, ligne2;
        std::vector<const char*> eleves;
        const char* absent; // a pupil of the base the sheet does not list
    };
    const std::string martin = U(FormaterNomPrenomProfesseur(e.martin, true, false));
    const std::string a_ = U(TraduireCle("EcnImpAbsenceFeuilleAppelA"));
    const std::vector<Cas> cas = {
        // 6A's Tuesday maths at 9h, the roll call over 9h-11h
        {"cours", kListeAppelCours, e.mardi, 0, Q::Jour(8), 2, 4, "6A - ", "MATHS - " + U(FormaterNomPrenomProfesseur(e.dupont, true, false)),
         {"ALICE", "CLARA"}, "BRUNO"},
        // 5B from 8h to 9h on Wednesday 7 October, CLARA there since that day
        {"classe", kListeAppelClasse, 0, e.cinquieme, Q::Jour(7, 10), 1, 2, "5B - ", martin, {"BRUNO", "CLARA"}, "ALICE"},
        {"groupe", kListeAppelGroupe, 0, e.latin, Q::Jour(4), 1, 3, "LATIN - ", martin, {"ALICE", "BRUNO"}, "CLARA"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::remove(Pdf().c_str());
        a.ModeListe = c.mode;
        a.Cours = c.cours;
        a.ClasseOuGroupe = c.classeOuGroupe;
        a.Jour = c.jour;
        a.Premier = c.premier;
        a.Limite = c.limite;
        LignesAppelRemplir();
        ASSERT_TRUE(EcranAppelAffiche());
        bool ouvert = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheImpAbsenceFeuilleAppel*>(w); f && f->isVisible()) {
                    ouvert = true;
                    EXPECT_FALSE(f->PanelDonnee->isVisible()) << "no option in the roll call's sheet";
                    QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                    if (f->isVisible()) f->Close();
                    return;
                }
        });
        EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
        ASSERT_TRUE(ouvert);
        ASSERT_EQ(test::PagesImprimees(), 1);
        const std::string p = test::PageImprimee(1);
        std::string heures;
        RecupererLibelleHeureDebut(c.premier - 1, heures);
        std::string fin;
        RecupererLibelleHeureFin(c.limite - 1, fin);
        EXPECT_NE(p.find(c.entete + U(FormaterDateHeure("dddd d mmmm", c.jour)) + " de " + heures + " " + a_ + " " + fin), std::string::npos)
            << p;
        EXPECT_NE(p.find(c.ligne2), std::string::npos) << p;
        for (const char* eleve : c.eleves) EXPECT_NE(p.find(eleve), std::string::npos) << eleve;
        EXPECT_EQ(p.find(c.absent), std::string::npos) << p;
    }
    // no row: the reason, no form
    a.ModeListe = kListeAppelRien;
    LignesAppelRemplir();
    messages.clear();
    titres.clear();
    EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImAbsenceFeuilleAppelAucuneSelection")});
    EXPECT_EQ(titres, std::vector<std::string>{TraduireCle("TvlRepImpressionImpressionImpossible")});
    LignesAppelLibererTable();
}

} // namespace
