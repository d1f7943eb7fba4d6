// The discipline lists' printed lines from their rows, without a base: a punishment's state as a
// picture number and a text for black and white (done, not done, scheduled, date passed, nothing),
// the scheduled date red only when done another day, what each kind puts in the duration and the
// scheduling cells, what the scheduled list and the sanctions list add or leave out; which columns a
// list's blocks and a connected teacher allow, and the columns' groups.
#include <gtest/gtest.h>

#include <string>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "schoollife/discipline/ImpListesDiscipline.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/TextesPunitions.h"

using namespace tvl;

namespace {

// Each row test fills a punishment or sanction row in memory, converts it with LigneImpDePunition
// or LigneImpDeSanction, then reads cells back by column name through TexteColonneListeDiscipline.
// The last two tests need no row: they ask about column names directly. Today is passed in as this
// fixed date, 10 November 2026 at midnight, so the scheduled and date-passed results do not depend
// on the day the tests run. Dates are counted in days, so adding or subtracting 1 moves one day
// and a fraction is a time of day.
const double kAujourdhuiImpListes = EncoderDate(2026, 11, 10);

// Only the kind, the state and the two dates vary; the other values are fixed and the tests
// compare against them literally, so changing one here means changing the expectations too. The
// row starts zeroed, and a date of 0 stands for no date.
LignePunition PunitionImpListes(uint32_t genre, uint8_t etat, double programmee, double realisee) {
    LignePunition l{};
    l.Genre = genre;
    l.Etat = etat;
    l.DateDemande = kAujourdhuiImpListes - 7;
    l.DateExecution = programmee;
    l.DateRealisation = realisee;
    l.Duree = 90;
    l.NomClasse.Affecter("6A");
    l.NomEleve.Affecter("DURAND P.");
    l.LibelleNature.Affecter("Rangement");
    l.LibelleLettreType.Affecter("Lettre retenue");
    l.LibelleSMSType.Affecter("SMS retenue");
    // Marks the letter as sent, which the punishments list prints as "X". No SMS is marked as
    // sent, although its label is filled above, so the SMS cell must stay empty.
    l.CourrierEnvoye = 1;
    l.Tache.Affecter("Exercice 3");
    return l;
}

TEST(ImpListesDiscipline, EtatDUnePunition) {
    // Done and not done share this text, so the text alone cannot tell them apart; the picture
    // number has to be checked as well.
    const std::string fait = TraduireCle("EcnImpSanctionsPunitionsListePuniReal");
    struct Cas {
        const char* quoi;
        uint32_t genre;
        uint8_t etat;
        double programmee, realisee;
        std::string texte;
        uint8_t icone;
        bool autreJour;
    };
    // The limit is the day, not the hour: a date of 9 November with nothing recorded gives "?",
    // while today at 0.6 of a day (14:24) still gives "P". Scheduled on the 8th and done on the
    // 9th sets the other-day flag; done on the 8th does not. The last case has state 1 and a
    // completion date, yet kind 0 must ignore both.
    const Cas cas[] = {
        {"done on its day", 1, 1, kAujourdhuiImpListes - 2, kAujourdhuiImpListes - 2, fait, kEtatImpRealisee, false},
        {"done another day", 1, 1, kAujourdhuiImpListes - 2, kAujourdhuiImpListes - 1, fait, kEtatImpRealisee, true},
        {"not done, same text", 2, 2, kAujourdhuiImpListes - 2, 0, fait, kEtatImpNonRealisee, false},
        {"scheduled yesterday, nothing recorded", 1, 0, kAujourdhuiImpListes - 1, 0, "?", kEtatImpDepassee, false},
        {"scheduled today", 1, 0, kAujourdhuiImpListes + 0.6, 0, "P", kEtatImpProgrammee, false},
        {"scheduled later", 2, 0, kAujourdhuiImpListes + 3, 0, "P", kEtatImpProgrammee, false},
        {"not scheduled", 1, 0, 0, 0, "", 0, false},
        {"an exclusion has no state", 0, 1, 0, kAujourdhuiImpListes, "", 0, false},
    };
    for (const Cas& c : cas) {
        const LigneImpListeDiscipline l = LigneImpDePunition(PunitionImpListes(c.genre, c.etat, c.programmee, c.realisee), kListeImpPunitions, kAujourdhuiImpListes);
        // The printed line's Genre is not the punishment's kind: it stays 0 for kinds 0, 1 and 2
        // alike.
        EXPECT_EQ(l.Genre, 0) << c.quoi;
        EXPECT_EQ(l.TexteEtat.Texte(), c.texte) << c.quoi;
        EXPECT_EQ(l.IconeEtat, c.icone) << c.quoi;
        EXPECT_EQ(bool(l.RealiseeAutreJour), c.autreJour) << c.quoi;
        EXPECT_EQ(TexteColonneListeDiscipline(l, "ColPunEtat"), c.texte) << c.quoi;
    }
}

TEST(ImpListesDiscipline, CellulesSelonLeGenre) {
    std::string minutes;
    // The expected text comes from the shared formatter, so the test checks which cell receives
    // the duration, not how a duration is written.
    FormaterDureeDeMinutes(90, minutes);
    std::string detail[5];
    // Fills entries 0 to 3 only. Kind 4 takes its text from the row's own nature, "Rangement", so
    // detail[4] stays empty and is not used.
    for (uint8_t g = 0; g < 4; ++g) PunitionDonnerLibelleGenre(g, true, detail[g]);
    struct Cas {
        uint32_t genre;
        std::string nature, duree;
        bool programmee; // the scheduled date printed
    };
    // Every row carries the same 90 minutes, so the empty duration expected for kind 3 can only
    // come from the kind, not from missing data.
    const Cas cas[] = {
        {1, detail[1], minutes, true},
        {2, detail[2], minutes, true},
        {3, detail[3], "", true},  // extra homework: no duration
        {4, "Rangement", minutes, true}, // "other": the row's own nature
    };
    for (const Cas& c : cas) {
        const LigneImpListeDiscipline l = LigneImpDePunition(PunitionImpListes(c.genre, 0, kAujourdhuiImpListes, 0), kListeImpPunitions, kAujourdhuiImpListes);
        EXPECT_EQ(TexteColonneListeDiscipline(l, "ColPunNotifPunition"), c.nature) << c.genre;
        EXPECT_EQ(TexteColonneListeDiscipline(l, "ColPunNotifDuree"), c.duree) << c.genre;
        EXPECT_EQ(TexteColonneListeDiscipline(l, "ColPunProgDate").empty(), !c.programmee) << c.genre;
        EXPECT_EQ(TexteColonneListeDiscipline(l, "ColPunEleveNom"), "DURAND P.");
    }
    // an exclusion: its start hour, a dash and its places as minutes; never a scheduled date
    LignePunition e = PunitionImpListes(0, 0, kAujourdhuiImpListes, 0);
    // For an exclusion this field counts places of the hour grid, not minutes as in the cases
    // above, hence the conversion before formatting.
    e.Duree = 2;
    const LigneImpListeDiscipline x = LigneImpDePunition(e, kListeImpPunitions, kAujourdhuiImpListes);
    std::string places;
    FormaterDureeDeMinutes(ConvertirPlacesEnMinutes(2), places);
    const std::string d = TexteColonneListeDiscipline(x, "ColPunNotifDuree");
    // Must stop the test here: the sizes are unsigned, so on a shorter text the subtraction below
    // would wrap round and substr would throw.
    ASSERT_GE(d.size(), places.size() + 1);
    // Compares only the end of the cell, the dash and the duration; the start hour in front is not
    // checked.
    EXPECT_EQ(d.substr(d.size() - places.size() - 1), "-" + places) << d;
    EXPECT_EQ(TexteColonneListeDiscipline(x, "ColPunProgDate"), "");
    // no duration: nothing rather than zero
    LignePunition z = PunitionImpListes(1, 0, 0, 0);
    z.Duree = 0;
    EXPECT_EQ(TexteColonneListeDiscipline(LigneImpDePunition(z, kListeImpPunitions, kAujourdhuiImpListes), "ColPunNotifDuree"), "");
}

// The mail merge belongs to the punishments list and the sanctions list, the work to do to the
// scheduled list.
TEST(ImpListesDiscipline, CeQueChaqueListeImprime) {
    // The same row goes to both lists, so a cell that differs between them differs because of the
    // list asked for. The row holds both a letter and a task, and each list must drop the one it
    // does not print.
    const LignePunition p = PunitionImpListes(1, 0, kAujourdhuiImpListes, 0);
    const LigneImpListeDiscipline liste = LigneImpDePunition(p, kListeImpPunitions, kAujourdhuiImpListes);
    EXPECT_EQ(TexteColonneListeDiscipline(liste, "ColPunPubliCourr"), "Lettre retenue");
    EXPECT_EQ(TexteColonneListeDiscipline(liste, "ColPunPubliCourrIco"), "X");
    EXPECT_EQ(TexteColonneListeDiscipline(liste, "ColPunPubliSmsIco"), "");
    EXPECT_EQ(liste.Travail.Texte(), "");
    const LigneImpListeDiscipline prog = LigneImpDePunition(p, kListeImpPunitionsProg, kAujourdhuiImpListes);
    EXPECT_EQ(TexteColonneListeDiscipline(prog, "ColPunProgTAF"), "Exercice 3");
    EXPECT_EQ(prog.Courrier.Texte(), "");
    EXPECT_FALSE(prog.CourrierEnvoye);

    LigneSanction s{};
    s.NomEleve.Affecter("DURAND P.");
    s.LibelleNature.Affecter("Avertissement");
    s.LibellePeriode.Affecter("du 02/11 au 04/11");
    s.LibelleDuree.Affecter("3 jours");
    // The carriage return and the line feed each become a space, which is why two spaces are
    // expected between "Vu" and "avec".
    s.Commentaire.Affecter("Vu\r\navec la famille");
    s.SMSEnvoye = 1;
    // The period and the duration stay filled while only the kind changes, so an empty cell for
    // kinds 0, 1 and 3 shows that the kind suppresses them. The comment, the SMS mark and the
    // nature must print for all five kinds.
    for (uint8_t genre = 0; genre <= 4; ++genre) {
        s.GenreNature = genre;
        const LigneImpListeDiscipline l = LigneImpDeSanction(s);
        const bool avecPeriode = genre == 2 || genre == 4;
        // The kind is a uint8_t and would be streamed as a character; the cast makes a failure
        // show its number.
        EXPECT_EQ(TexteColonneListeDiscipline(l, "ColSanNotifPeriode"), avecPeriode ? "du 02/11 au 04/11" : "") << int(genre);
        EXPECT_EQ(TexteColonneListeDiscipline(l, "ColSanNotifDuree"), avecPeriode ? "3 jours" : "") << int(genre);
        EXPECT_EQ(TexteColonneListeDiscipline(l, "ColSanNotifComment"), "Vu  avec la famille");
        EXPECT_EQ(TexteColonneListeDiscipline(l, "ColSanPubliSmsIco"), "X");
        EXPECT_EQ(TexteColonneListeDiscipline(l, "ColSanNotifSanction"), "Avertissement");
    }
}

TEST(ImpListesDiscipline, ColonnesDisponiblesSelonBlocsEtEnseignant) {
    struct Cas {
        uint8_t liste;
        const char* nom;
        uint8_t blocs;
        bool enseignant, attendu;
    };
    // The blocks are bits added together, and their meaning depends on the list. For the
    // punishments, 1 opens the notification date, 2 the supervisor and 4 the letter, so 3 (1 + 2)
    // still refuses the letter. For the sanctions the letter opens with 2. Some columns need no
    // block and are available at 0. A teacher is refused the punishments' letter and SMS columns
    // even with all three bits set (7).
    const Cas cas[] = {
        {kListeImpPunitions, "ColPunEleveNom", 0, true, true},
        {kListeImpPunitions, "ColPunNotifDate", 0, false, false},
        {kListeImpPunitions, "ColPunNotifDate", 1, false, true},
        {kListeImpPunitions, "ColPunNotifPunition", 0, false, true},
        {kListeImpPunitions, "ColPunProgSurveil", 1, false, false},
        {kListeImpPunitions, "ColPunProgSurveil", 2, false, true},
        {kListeImpPunitions, "ColPunPubliCourr", 4, false, true},
        {kListeImpPunitions, "ColPunPubliCourr", 3, false, false},
        {kListeImpPunitions, "ColPunPubliCourr", 7, true, false},
        {kListeImpPunitions, "ColPunPubliSmsIco", 0, false, true},
        {kListeImpPunitions, "ColPunPubliSmsIco", 7, true, false},
        {kListeImpPunitionsProg, "ColPunProgRealisee", 3, false, false},
        {kListeImpPunitionsProg, "ColPunProgRealisee", 4, false, true},
        {kListeImpPunitionsProg, "ColPunProgNotifDdeur", 1, true, true},
        {kListeImpPunitionsProg, "ColPunProgProgLieu", 1, false, false},
        {kListeImpSanctions, "ColSanPubliCourr", 1, false, false},
        {kListeImpSanctions, "ColSanPubliCourr", 2, true, true}, // the sanctions' mail merge stays for a teacher
        {kListeImpSanctions, "ColSanNotifComment", 2, false, false},
        {kListeImpSanctions, "ColPunEleveNom", 7, false, false}, // another list's column
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ColonneListeDisciplineDisponible(c.liste, c.nom, c.blocs, c.enseignant), c.attendu)
            << int(c.liste) << " " << c.nom << " " << int(c.blocs) << " " << c.enseignant;
}

TEST(ImpListesDiscipline, GroupesDesColonnes) {
    struct Cas {
        const char* nom;
        int groupe;
    };
    // A name's prefix does not settle its group: ColPunProgHeure is in group 3, but ColPunProgTAF
    // and ColPunProgEtat are in 0. Group 0 is also the answer for an unknown name, so it cannot be
    // used to detect one.
    const Cas cas[] = {{"ColPunEleveClasse", 1}, {"ColPunEtat", 0},          {"ColPunNotifMotif", 2}, {"ColPunProgHeure", 3},
                       {"ColPunPubliSmsIco", 4}, {"ColPunRealisee", 0},      {"ColPunProgTAF", 0},    {"ColPunProgEtat", 0},
                       {"ColPunProgProgLieu", 3}, {"ColSanNotifDecideur", 2}, {"ColSanPubliCourr", 4}, {"ColInconnue", 0}};
    for (const Cas& c : cas) EXPECT_EQ(GroupeColonneListeDiscipline(c.nom), c.groupe) << c.nom;
}

} // namespace
