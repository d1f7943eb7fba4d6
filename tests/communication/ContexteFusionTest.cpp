// The merge context a screen hands to a letter and the values of the block fields over a small
// school year: one pupil with two guardians, absences (one still open), a detention never carried
// out, an afternoon sanction, follow-ups sent to each guardian.
//
// The year of essai::Quinzaine: from Tuesday 1 September 2026, four places a day (08h, 09h morning;
// 10h, 11h afternoon).
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "communication/letters/ContexteFusion.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiQuinzaine.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/services/TvlMatieres.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {
namespace {

using Qz = essai::Quinzaine;

double cfxAujourdhui = 0;
double cfxMaintenant() { return cfxAujourdhui; }

std::string cfxTexte(const QString& q) { return vcl::QStringToAnsi(q); }

// The number of a block field by its name.
int cfxChamp(const char* nom) {
    const auto noms = SousRubriques();
    for (size_t i = 0; i < noms.size(); ++i)
        if (std::string(noms[i]) == nom) return int(i);
    ADD_FAILURE() << "no block field " << nom;
    return -1;
}

class ContexteFusion_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        AujourdhuiPeriodes = cfxMaintenant;
        // the year's places last an hour, whatever a test before left
        GrilleHoraireBase = PasGrilleHoraire{};
        cfxAujourdhui = Qz::Jour(18);
        Responsables famille;
        ResponsablesInitialiserEnregistrement(famille);
        famille.R[0].Nom.Affecter("DURAND");
        famille.R[0].Prenoms.Affecter("Paul");
        famille.R[1].Nom.Affecter("LEFEBVRE");
        famille.R[1].Prenoms.Affecter("Marie");
        ASSERT_TRUE(CreerResponsables(famille));
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("DURAND");
        e.Prenom.Affecter("Lucas");
        e.Responsables = StockageNumeroRecordCourant(UniteResponsables().Table());
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        quinzaine.Cours({});
    }
    void TearDown() override { essai::RendreBase(); }

    // An absence of the pupil; its position in index 2, the order blocks read absences in.
    uint32_t Absence(uint32_t debut, uint32_t fin) {
        EXPECT_TRUE(AbsenceCreer(eleve, 0, debut, fin, 0));
        numeroAbsence = StockageNumeroRecordCourant(UniteAbsences().Table());
        return StockagePositionDuRecord(UniteAbsences().Table(), numeroAbsence, 2);
    }
    uint32_t Punition(uint8_t genre, double demande) {
        NaturesPunitionCreerParDefaut();
        tvl::Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(genre);
        r.DateDemande = demande;
        EXPECT_TRUE(PunitionCreer(r, false));
        return StockageNumeroRecordCourant(UnitePunitions().Table());
    }
    void Suivi(uint32_t absence, double date, const std::string& destinataire) {
        tvl::Suivi s;
        SuiviVider(s);
        s.Genre = kSuiviAbsence;
        s.Reference = absence;
        s.LettreType = 1;
        s.DateEnvoi = date;
        s.InterlocuteurEnvoi.Affecter(destinataire);
        ASSERT_TRUE(CreerSuivi(s));
    }
    std::string Valeur(const char* champ, const TContexteFusion& contexte) {
        return cfxTexte(DonnerValeurSousRubrique(cfxChamp(champ), 1, contexte));
    }

    Qz quinzaine;
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<PasGrilleHoraire> grille_{GrilleHoraireBase};
    uint32_t eleve = 0, numeroAbsence = 0;
};

// The sets belong to the context: a copy holds its own, freed with it; a block kind names its set,
// and none above 7.
TEST_F(ContexteFusion_, LesEnsemblesSontCopiesEnProfondeur) {
    TContexteFusion original;
    LongSetInitialiser(original.Retenues);
    LongSetAjouter(7, original.Retenues);
    {
        TContexteFusion copie = original;
        LongSetAjouter(9, copie.Retenues);
        EXPECT_EQ(copie.EnsembleDuBloc(BlocRetenues)->Nombre, 2u);
        TContexteFusion affecte;
        affecte = copie;
        affecte = affecte;
        EXPECT_EQ(affecte.Retenues.Nombre, 2u);
    }
    ASSERT_EQ(original.EnsembleDuBloc(BlocRetenues)->Nombre, 1u);
    EXPECT_EQ(original.Retenues[1], 7u);
    EXPECT_EQ(original.EnsembleDuBloc(BlocSanctions), &original.Sanctions);
    EXPECT_EQ(original.EnsembleDuBloc(BlocRetards), &original.Retards);
    EXPECT_EQ(original.EnsembleDuBloc(8), nullptr);
    EXPECT_EQ(original.EnsembleDuBloc(-1), nullptr);
}

// The names the templates are written with, case included, at their numbers.
TEST_F(ContexteFusion_, LesNomsDesSousRubriques) {
    ASSERT_EQ(SousRubriques().size(), 84u);
    const std::pair<int, const char*> cas[] = {
        {0, "DebutAbsence"},          {7, "DatesCourriers"},           {11, "DureeRetard"},
        {17, "circonstanceRetenue"}, {24, "FonctionSurveillantRet"}, {47, "HeureProgTIG"},
        {48, "CivSurveillantTIG"},   {63, "CommentairedevSupp"},     {65, "FonctionDemandeurAutPun"},
        {75, "DatesDynamiquesSanction"}, {83, "CommentaireSanction"},
    };
    for (const auto& [numero, nom] : cas) EXPECT_STREQ(SousRubriques()[size_t(numero)], nom) << numero;
}

// Which element a block may make current: within its set's count only, kinds 0 to 7 (0 and 1 for
// a supervisor's letter), and never a record that is gone.
TEST_F(ContexteFusion_, PositionnerSeulementCeQueLEnsembleTient) {
    TContexteFusion contexte;
    EXPECT_FALSE(PositionnerElementBloc(1, contexte, BlocAbsences)) << "an empty set: the block disappears";
    const uint32_t position = Absence(Qz::Place(7, 0), Qz::Place(7, 1));
    LongSetInitialiser(contexte.Absences);
    LongSetAjouter(position, contexte.Absences);
    const uint32_t retenue = Punition(1, Qz::Jour(7));
    const uint32_t perdue = Punition(1, Qz::Jour(8));
    LongSetInitialiser(contexte.Retenues);
    LongSetAjouter(retenue, contexte.Retenues);
    LongSetAjouter(perdue, contexte.Retenues);
    ASSERT_TRUE(PunitionsSupprimerParNumero(perdue));

    struct Cas {
        const char* nom;
        int n, genre;
        bool maitreDeStage, attendu;
    } cas[] = {
        {"first absence", 1, BlocAbsences, false, true},
        {"past the count", 2, BlocAbsences, false, false},
        {"n from 1", 0, BlocAbsences, false, false},
        {"a detention", 1, BlocRetenues, false, true},
        {"a detention deleted since", 2, BlocRetenues, false, false},
        {"a kind above 7", 1, 8, false, false},
        {"supervisor letter, absences", 1, BlocAbsences, true, true},
        {"supervisor letter, detentions", 1, BlocRetenues, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const bool r = c.maitreDeStage ? PositionnerElementBlocMaitreDeStage(c.n, contexte, c.genre)
                                       : PositionnerElementBloc(c.n, contexte, c.genre);
        EXPECT_EQ(r, c.attendu);
    }
    ASSERT_TRUE(PositionnerElementBloc(1, contexte, BlocAbsences));
    EXPECT_EQ(StockageNumeroRecordCourant(UniteAbsences().Table()), numeroAbsence);
}

// The absence fields: dates and hours, the open absence's end (today, or the year's last day once
// past it), the reason, the half-days in hundredths with a comma.
TEST_F(ContexteFusion_, LesValeursDesAbsences) {
    TContexteFusion contexte;
    LongSetInitialiser(contexte.Absences);
    LongSetAjouter(Absence(Qz::Place(7, 1), Qz::Place(8, 2)), contexte.Absences);
    ASSERT_TRUE(AbsenceModifierDJBulletin(300));
    LongSetAjouter(Absence(Qz::Place(14, 2), kPlaceOuverte), contexte.Absences);
    ASSERT_EQ(contexte.Absences.Nombre, 2u);

    ASSERT_TRUE(PositionnerElementBloc(contexte.Absences[1] < contexte.Absences[2] ? 1 : 2, contexte, BlocAbsences));
    EXPECT_EQ(Valeur("DebutAbsence", contexte), "07/09/2026 \xE0 09h00");
    EXPECT_EQ(Valeur("FinAbsence", contexte), "08/09/2026 \xE0 11h00") << "the boundary that ends the last place";
    EXPECT_EQ(Valeur("DemiJourneeAbsence", contexte), "3,00");
    EXPECT_EQ(Valeur("MotifAbsence", contexte), TraduireCle("EcnLancementPublipostageMotifInconnu"));
    for (const bool recevable : {true, false}) {
        ASSERT_TRUE(AbsenceModifierRecevabilite(recevable));
        EXPECT_EQ(Valeur("Recevabilite", contexte), recevable ? "recevable" : "non recevable");
    }

    ASSERT_TRUE(PositionnerElementBloc(contexte.Absences[1] < contexte.Absences[2] ? 2 : 1, contexte, BlocAbsences));
    ASSERT_EQ(AbsenceCourante().PlaceFin, kPlaceOuverte);
    EXPECT_EQ(Valeur("FinAbsence", contexte), "18/09/2026") << "still open: today, without hour";
    cfxAujourdhui = EncoderDate(2027, 9, 20);
    const std::string dernierJour = DateEnTexteCourt(OrigineGrille() + 364);
    EXPECT_EQ(dernierJour, "30/08/2027");
    EXPECT_EQ(Valeur("FinAbsence", contexte), dernierJour) << "open after the year's end: its last day";
    EXPECT_EQ(cfxTexte(DonnerValeurSousRubrique(84, 1, contexte)), "");
}

// A lateness: its day named, the day and month, its hour; its reason, unknown without one; its
// minutes. An absence with its reason and the course hours it misses, subject by subject, each line
// ended by line feed and carriage return.
TEST_F(ContexteFusion_, RetardEtCoursManques) {
    ASSERT_TRUE(CreerMatiere("MUSIQUE", "MUS", 0, 0, false));
    const uint32_t musique = StockageNumeroRecordCourant(UniteMatieres().Table());
    ASSERT_TRUE(CreerMatiere("ANGLAIS", "ANG", 0, 0, false));
    const uint32_t anglais = StockageNumeroRecordCourant(UniteMatieres().Table());
    // Monday: music at 09h and 10h, English at 11h.
    quinzaine.Cours({{0, musique, 0, 1, 2}, {0, anglais, 0, 3, 1}});
    ASSERT_TRUE(MotifAbsenceCreer("Maladie"));
    const uint32_t maladie = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());

    TContexteFusion contexte;
    LongSetInitialiser(contexte.Absences);
    ASSERT_TRUE(AbsenceCreer(eleve, maladie, Qz::Place(7, 0), Qz::Place(7, 3), 0));
    LongSetAjouter(StockagePositionDuRecord(UniteAbsences().Table(), StockageNumeroRecordCourant(UniteAbsences().Table()), 2),
                   contexte.Absences);
    ASSERT_TRUE(PositionnerElementBloc(1, contexte, BlocAbsences));
    EXPECT_EQ(Valeur("MotifAbsence", contexte), "Maladie");
    EXPECT_EQ(Valeur("HeuresDeCours", contexte), "3h00");
    EXPECT_EQ(Valeur("DetailsMatieresManquees", contexte), "ANGLAIS (1h00)\n\rMUSIQUE (2h00)\n\r") << "in the subjects' name order";

    LongSetInitialiser(contexte.Retards);
    for (const int jour : {8, 9}) {
        ASSERT_TRUE(RetardCreer(eleve, Qz::Place(jour, 1), 0, 0, "", jour == 8 ? 10 : 0));
        LongSetAjouter(StockagePositionDuRecord(UniteRetards().Table(), StockageNumeroRecordCourant(UniteRetards().Table()), 2),
                       contexte.Retards);
    }
    struct Cas {
        int n;
        const char *date, *duree;
    } cas[] = {{1, "mardi 08/09-09h00", "10 mn"}, {2, "mercredi 09/09-09h00", "-"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.date);
        ASSERT_TRUE(PositionnerElementBloc(c.n, contexte, BlocRetards));
        EXPECT_EQ(Valeur("DateRetard", contexte), c.date);
        EXPECT_EQ(Valeur("MotifRetard", contexte), TraduireCle("EcnLancementPublipostageMotifInconnu"));
        EXPECT_EQ(Valeur("DureeRetard", contexte), c.duree);
    }
}

// "DatesCourriers" lists the letters sent to the guardian the letter goes to, in date order; the
// last letter's date is the latest of all.
TEST_F(ContexteFusion_, LesDatesDesCourriersDuDestinataire) {
    TContexteFusion contexte;
    LongSetInitialiser(contexte.Absences);
    LongSetAjouter(Absence(Qz::Place(7, 0), Qz::Place(7, 3)), contexte.Absences);
    Suivi(numeroAbsence, Qz::Jour(11), "Marie LEFEBVRE");
    Suivi(numeroAbsence, Qz::Jour(9), "Paul DURAND");
    Suivi(numeroAbsence, Qz::Jour(8), "Marie LEFEBVRE");
    // the pupils' and follow-ups' cursors are put back: another pupil stays current
    Eleve autre;
    ElevesInitialiserEnregistrement(autre);
    autre.Nom.Affecter("MARTIN");
    ASSERT_TRUE(UniteEleves().Creer(&autre, CM_CREER_ELEVE));
    const uint32_t martin = StockageNumeroRecordCourant(UniteEleves().Table());
    for (const auto& [destinataire, attendu] : std::vector<std::pair<int, std::string>>{
             {1, "09/09/2026"}, {2, "08/09/2026, 11/09/2026"}}) {
        SCOPED_TRACE(destinataire);
        contexte.NumeroDestinataire = destinataire;
        ASSERT_TRUE(PositionnerElementBloc(1, contexte, BlocAbsences));
        EXPECT_EQ(Valeur("DatesCourriers", contexte), attendu);
        EXPECT_EQ(Valeur("DateDernierCourrier", contexte), "11/09/2026");
        EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), martin);
        EXPECT_EQ(StockageNumeroRecordCourant(UniteAbsences().Table()), numeroAbsence);
    }
}

// A detention never carried out: its notification date, nine spaces for the date it was done; a
// sanction of one afternoon: the afternoon's words run straight into the date.
TEST_F(ContexteFusion_, RetenueJamaisFaiteEtSanctionDUnApresMidi) {
    TContexteFusion contexte;
    LongSetInitialiser(contexte.Retenues);
    LongSetAjouter(Punition(1, Qz::Jour(7)), contexte.Retenues);
    ASSERT_TRUE(PositionnerElementBloc(1, contexte, BlocRetenues));
    EXPECT_EQ(Valeur("DateNotifRetenue", contexte), "07/09/2026");
    EXPECT_EQ(Valeur("DateRealisationRetenue", contexte), std::string(9, ' '));

    NaturesSanctionCreerParDefaut();
    Sanction s;
    SanctionVider(s);
    s.Eleve = eleve;
    s.Date = s.Debut = s.Fin = Qz::Jour(10);
    s.Duree = 0.5f;
    s.DemiJourneeDebut = 1;
    ASSERT_TRUE(SanctionCreer(s));
    LongSetInitialiser(contexte.Sanctions);
    LongSetAjouter(StockageNumeroRecordCourant(UniteSanctions().Table()), contexte.Sanctions);
    ASSERT_TRUE(PositionnerElementBloc(1, contexte, BlocSanctions));
    EXPECT_EQ(Valeur("DatesDynamiquesSanction", contexte), TraduireCle("TvlSanctionLApresMidiDu") + "10/09/2026");
    EXPECT_EQ(Valeur("DateDebutSanction", contexte), "10/09/2026-10h00");
    EXPECT_EQ(Valeur("DateNotifSanction", contexte), "10/09/2026");
}

// Each punishment kind's fields read the same punishment's texts: every field at its number reads
// the text it names (one punishment holding a different text in each).
TEST_F(ContexteFusion_, ChaqueChampDePunitionLitSonTexte) {
    tvl::Punition r;
    PunitionVider(r);
    r.Eleve = eleve;
    r.DateDemande = Qz::Jour(7);
    r.Circonstance.Affecter("circonstance");
    r.CommentaireDemande.Affecter("travail");
    r.Commentaire.Affecter("commentaire");
    r.DateExecution = Qz::Jour(10);
    r.DateReport = Qz::Jour(11);
    r.Duree = 90;
    ASSERT_TRUE(PunitionCreer(r, false));
    TContexteFusion contexte;
    for (LongSet* e : {&contexte.Exclusions, &contexte.Retenues, &contexte.TravauxInteretGeneral, &contexte.DevoirsSupplementaires,
                       &contexte.AutresPunitions}) {
        LongSetInitialiser(*e);
        LongSetAjouter(StockageNumeroRecordCourant(UnitePunitions().Table()), *e);
    }
    const std::string notif = "07/09/2026", circ = "circonstance", travail = "travail", comm = "commentaire",
                      prog = "10/09/2026", fait = "11/09/2026", duree = "1h30";
    const struct {
        int genre;
        std::vector<std::pair<const char*, std::string>> champs;
    } cas[] = {
        {BlocRetenues, {{"DateNotifRetenue", notif}, {"circonstanceRetenue", circ}, {"DureeRetenue", duree},
                        {"DateProgRetenue", prog}, {"TravailAFaireRetenue", travail}, {"DateRealisationRetenue", fait},
                        {"CommentaireRetenue", comm}, {"MotifRetenue", ""}}},
        {BlocExclusions, {{"DateNotifExcl", notif}, {"CirconstanceExcl", circ}, {"TravailAFaireExcl", travail}, {"MotifExcl", ""}}},
        {BlocTravauxInteretGeneral, {{"DateNotifTIG", notif}, {"DureeTIG", duree}, {"CirconstanceTIG", circ},
                                     {"TravailAFaireTIG", travail}, {"DateProgTIG", prog}, {"DateRealisationTIG", fait},
                                     {"CommentaireTIG", comm}}},
        {BlocDevoirsSupplementaires, {{"DateNotifDevSupp", notif}, {"CirconstanceDevSupp", circ}, {"DateProgDevSupp", prog},
                                      {"TravailAFaireDevSupp", travail}, {"DateRealisationDevSupp", fait},
                                      {"CommentairedevSupp", comm}}},
        {BlocAutresPunitions, {{"DateNotifAutrePun", notif}, {"CirconstanceAutrePun", circ}, {"DateProgAutrePun", prog},
                               {"TravailAFaireAutrePun", travail}, {"DateRealisationAutrePun", fait},
                               {"CommentaireAutrePun", comm}}},
    };
    for (const auto& c : cas) {
        ASSERT_TRUE(PositionnerElementBloc(1, contexte, c.genre));
        for (const auto& [champ, attendu] : c.champs) EXPECT_EQ(Valeur(champ, contexte), attendu) << champ;
    }
}

// The sanction's end, duration and comment: a comment's line breaks become spaces; no reason, no text.
TEST_F(ContexteFusion_, LesAutresChampsDeSanction) {
    NaturesSanctionCreerParDefaut();
    Sanction s;
    SanctionVider(s);
    s.Eleve = eleve;
    s.Date = Qz::Jour(7);
    s.Debut = Qz::Jour(14);
    s.Fin = Qz::Jour(18);
    s.Duree = 2;
    s.GenreDuree = 1;
    s.Commentaire.Affecter("premi\xE8re ligne\r\nseconde");
    ASSERT_TRUE(SanctionCreer(s));
    TContexteFusion contexte;
    LongSetInitialiser(contexte.Sanctions);
    LongSetAjouter(StockageNumeroRecordCourant(UniteSanctions().Table()), contexte.Sanctions);
    ASSERT_TRUE(PositionnerElementBloc(1, contexte, BlocSanctions));
    EXPECT_EQ(Valeur("DatesDynamiquesSanction", contexte), "du 14/09/2026 au 18/09/2026 inclus");
    EXPECT_EQ(Valeur("DateFinSanction", contexte), "18/09/2026");
    EXPECT_EQ(Valeur("DureeSanction", contexte), "2 " + TraduireCle("TvlDureeSanctionSemaines"));
    EXPECT_EQ(Valeur("CommentaireSanction", contexte), "premi\xE8re ligne seconde");
    EXPECT_EQ(Valeur("MotifSanction", contexte), "");
    EXPECT_EQ(Valeur("NomDecideurSanction", contexte), "");
}

} // namespace
} // namespace tvl
