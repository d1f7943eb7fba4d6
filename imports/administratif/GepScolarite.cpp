// The readers of the old database's dated tables: calendar (F_CAL, F_CALEND), hour sequences and
// absence reasons (F_NOMA), absences and lateness (F_EABS). Nothing is dropped without a word: a
// record that cannot be placed goes to the end report with its file and record.
#include "imports/administratif/GepScolarite.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>

#include "basefile/EnteteBase.h"
#include "foundation/Calendrier.h"
#include "foundation/DateHeure.h"
#include "foundation/Times.h"
#include "foundation/ValeursNotes.h"
#include "imports/administratif/GepStructures.h"
#include "imports/administratif/TvlGep.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/FichierBasePourTables.h"
#include "tables/LignesImportLues.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/orientation/ImportFichierOrientations.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/temps/TvlJoursFeries.h"
#include "controls/AdministrationPourEcrans.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceFormatGEP.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSequences.h"
#include "tables/viescolaire/TvlSequencesNonComprises.h"

namespace tvl {

namespace {

// These keys group the counts and the set-aside records of the end report. GepRemplacerAbsences
// also indexes the report's counts with one of them directly, so a kind needs the same constant
// wherever it is counted.
constexpr const char* kGenreCalendrierGep = "GepGenreCalendrier";
constexpr const char* kGenreJoursOuvresGep = "GepGenreJoursOuvres";
constexpr const char* kGenreSequencesGep = "GepGenreSequences";
constexpr const char* kGenreMotifsGep = "GepGenreMotifs";
constexpr const char* kGenreAbsencesGep = "GepGenreAbsences";
constexpr const char* kGenreVoeuxGep = "GepGenreVoeux";
constexpr const char* kGenreServicesNotationGep = "GepGenreServicesNotation";
constexpr const char* kGenreDevoirsGep = "GepGenreDevoirs";
constexpr const char* kGenreNotesGep = "GepGenreNotes";

// HeureGep fills both times. LireSequencesGep keeps the record only when the two could be read, so
// a stored sequence has a real start and end.
struct SequenceGepLue {
    double Debut = 0, Fin = 0; // times of day
};

// One test of F_ENCT, kept for the marks that name it.
struct DevoirGepLu {
    // LireDevoirsGep cuts the number to 4 characters and the period to 3, and LireNotesGep cuts
    // its own in the same way. The two cuts must stay equal or the marks no longer find their
    // tests.
    std::string Numero, Periode;
    bool Groupe = false;
    // The number alone is ambiguous, as it comes from the classes or from the groups. Compare it
    // together with Groupe.
    uint32_t Structure = 0; // class or group
    uint32_t Devoir = 0;
};

// What one reader leaves for a later one: reasons and sequences for the absences, absences for
// GepRemplacerAbsences, tests for the marks. The order of the files therefore matters: F_NOMA
// before F_EABS, F_ENCT before F_ENCN. OublierScolariteGep and FinaliserGepScolarite empty it.
struct EtatScolariteGep {
    // The key is the first two characters of the code. MotifGep adds a code F_NOMA did not give,
    // with the code as its own label.
    std::map<std::string, std::string> Motifs; // code -> short label
    std::map<std::string, SequenceGepLue> Sequences;
    // Staged only: the readers write no absence to the base. GepRemplacerAbsences holds pointers
    // into this vector while it works.
    std::vector<AbsenceGepLue> Absences;
    std::vector<DevoirGepLu> Devoirs;
};
EtatScolariteGep gScolariteGep;

// File and record as they stand at the moment of the call. LireAbsencesGep keeps this text with
// each absence, because by the time absences are placed the file has moved on.
std::string SourceGep() {
    const EtatImportGep& e = EtatGep();
    return e.Fichier ? FormaterTexte(TraduireCle("GepBilanSource_SD"), {e.NomFichier, int64_t{e.Fichier->EnregistrementCourant()}}) : e.NomFichier;
}

// "hh:nn", "hhHnn", "hhhnn" or "h:nn" as a time of day; false when it is none.
bool HeureGep(const std::string& texte, double& heure) {
    // One or two digits must stand before the separator and two after it, so "8h05" is read and
    // "8h5" is refused. What follows the minutes is ignored: "08:05:30" gives 8:05. On a refusal
    // heure is left untouched.
    const size_t sep = texte.find_first_of(":Hh");
    if (sep == std::string::npos || sep == 0 || sep > 2) return false;
    const std::string h = texte.substr(0, sep), m = texte.substr(sep + 1, 2);
    if (m.size() != 2 || !std::all_of(h.begin(), h.end(), ::isdigit) || !std::all_of(m.begin(), m.end(), ::isdigit)) return false;
    const int hh = std::stoi(h), mm = std::stoi(m);
    // The digit tests above leave at most two digits to each number, so the conversions cannot
    // overflow and only the ranges of a day remain to be checked.
    if (hh > 23 || mm > 59) return false;
    heure = EncoderHeure(hh, mm, 0, 0);
    return true;
}

int32_t MinutesDuJour(double heure) {
    // Seconds are dropped, so two times are compared by their whole minutes: 8:15 gives 495.
    int32_t h = 0, m = 0, s = 0, ms = 0;
    DecoderHeure(heure, h, m, s, ms);
    return h * 60 + m;
}

// The text of a field of either kind: a numeric field is read as its number (empty: none).
std::string TexteNombreGep(const FichierDBase& f, const char* champ) {
    // The text comes first and the number only when the text is empty. Zero, a negative value and
    // anything from 1e9 up come back as empty, so callers see them as missing. A fraction is cut:
    // 12.7 gives "12".
    const std::string t = ChampGep(f, champ);
    if (!t.empty()) return t;
    const double v = f.LireNombre(champ);
    return v > 0 && v < 1e9 ? std::to_string(int64_t(v)) : std::string();
}

// A whole number of a field; a text that is not one is a conversion error of that field.
uint32_t EntierGep(const FichierDBase& f, const char* champ) {
    // An empty field throws as well, so callers for whom it may be missing test TexteNombreGep
    // first. Nine digits at most keep the value inside 32 bits.
    const std::string t = TexteNombreGep(f, champ);
    if (t.empty() || !std::all_of(t.begin(), t.end(), ::isdigit) || t.size() > 9)
        throw ErreurDBase(FormaterTexte(TraduireCle("DBaseNomFichierNomDuChamp_SS"), {EtatGep().NomFichier, std::string(champ)}));
    return uint32_t(std::stoul(t));
}

// A date field; unreadable counts as missing (0).
double DateGep(const FichierDBase& f, const char* champ) {
    // Only the dBase reading error becomes 0; another exception still passes through. Callers that
    // need a date test for a value above 0.
    try {
        return f.LireDate(champ);
    } catch (const ErreurDBase&) {
        return 0;
    }
}

// ---- F_CAL: the open week of the smallest code gives the first day

bool LirePremierJourGep(const FichierDBase& f) {
    // The weeks may come in any order: each open week with a smaller code than those before it
    // replaces the first day. With codes 36, 35 and 37, the first two are taken in turn and 37 is
    // left.
    if (!f.LireLogique("SEMOUV")) return false;
    if (TexteNombreGep(f, "SEMCOD").empty()) return false;
    const uint32_t code = EntierGep(f, "SEMCOD");
    EtatImportGep& etat = EtatGep();
    if (code >= etat.PlusPetiteSemaine) return false;
    const double debut = DateGep(f, "SEMDEB");
    // The smallest code is recorded only after this test. A week without a date thus does not stop
    // a later, dated week with a larger code from giving the first day.
    if (debut <= 0) {
        EcarterGep(kGenreCalendrierGep, TraduireCle("GepRaisonSemaineSansDate"));
        return false;
    }
    etat.PlusPetiteSemaine = code;
    etat.SemaineOuverteTrouvee = true;
    CalendrierBase c = FichierBaseTables.LireCalendrier();
    // The calendar already starts on that day: nothing is written or counted, so importing the
    // same folder again leaves it alone.
    if (c.PremierJour == debut) return false;
    // The calendar years of the old and new first days are kept apart, because they decide below
    // whether the year's label is made again.
    int32_t anneeAvant = 0, anneeApres = 0, m = 0, j = 0;
    DecoderDate(c.PremierJour, anneeAvant, m, j);
    DecoderDate(debut, anneeApres, m, j);
    c.PremierJour = debut;
    // The last day stays if it still falls after the new first day and at most 364 days later.
    // Otherwise it becomes the first day plus 364, which is 52 whole weeks. Moving the first day
    // on by a year leaves the old last day behind it, so it is computed again.
    if (!(c.DernierJour > c.PremierJour && c.DernierJour <= c.PremierJour + 364)) c.DernierJour = c.PremierJour + 364;
    FichierBaseTables.EcrireCalendrier(c);
    // a label the user gave within the same calendar year stays
    if (anneeAvant != anneeApres)
        ParametresBaseCourante().LibelleAnnee.Affecter(TMethodesCalendrier::LibelleAnneeScolaire(TDateTime(debut)).substr(0, 12));
    CompterGep(kGenreCalendrierGep, &BilanImportGep::Compte::MisAJour);
    return false;
}

// ---- F_CALEND: the days worked open their weekday, the others become public holidays

bool LireJoursFeriesGep(const FichierDBase& f) {
    // A record without a month or a day is passed over before EntierGep, which would throw on the
    // empty field.
    if (TexteNombreGep(f, "MOIS").empty() || TexteNombreGep(f, "JOUR").empty()) return false;
    const int32_t mois = int32_t(EntierGep(f, "MOIS")), jour = int32_t(EntierGep(f, "JOUR"));
    const CalendrierBase c = FichierBaseTables.LireCalendrier();
    int32_t a0 = 0, m0 = 0, j0 = 0;
    DecoderDate(c.PremierJour, a0, m0, j0);
    // The file gives no year, so it is derived from the calendar's first day, which must already
    // be right when this runs. With a first day of 1 September 2003, 11 November falls in 2003, 14
    // July in 2004, and 1 September itself in 2003.
    const int32_t annee = (mois < m0 || (mois == m0 && jour < j0)) ? a0 + 1 : a0;
    TDateTime date = 0;
    if (!EssayerEncoderDate(annee, mois, jour, date)) {
        // 29 February outside a leap year, or a day that does not exist
        EcarterGep(kGenreCalendrierGep, FormaterTexte(TraduireCle("GepRaisonJourInexistant_DD"), {int64_t{jour}, int64_t{mois}}));
        return false;
    }
    // a logical field, or a text one: a blank or unknown value is said and the day counts as worked
    std::string ouvrable = ChampGep(f, "OUVRABLE");
    if (ouvrable.empty()) {
        // An empty text may be a logical field, so its raw byte is looked at. Zero and space both
        // count as blank and leave ouvrable empty, which leads to the message below.
        const char o = f.LireOctetLogique("OUVRABLE");
        if (o != 0 && o != ' ') ouvrable = std::string(1, o);
    }
    bool ouvre = true;
    // The byte 1 stands in a literal of its own because a hexadecimal escape would otherwise take
    // in the digits that follow it. Only the first character is judged, so "VRAI" is read by its
    // V.
    if (ouvrable.empty() || std::string("\x01" "01TFVNYtfvny").find(ouvrable[0]) == std::string::npos) {
        ControlesDonnees.AfficherMessage(TraduireCle("TvlGEPErreurFichierGEP") + "\n" +
                                             FormaterTexte(TraduireCle("DBaseNomFichierNomDuChamp_SS"), {EtatGep().NomFichier, std::string("OUVRABLE")}) +
                                             "\n" + TraduireCle("TvlGepJourneeDu") + " " + DateEnTexteCourt(date) + "\n\n" +
                                             TraduireCle("TvlGepConvertirJoursFeriesGEPErreur"),
                                         "");
    } else {
        // Byte 1, "1", T, V and Y in either case mean worked. The other accepted characters, "0",
        // F and N, mean closed.
        ouvre = std::string("\x01" "1TtVvYy").find(ouvrable[0]) != std::string::npos;
    }
    if (ouvre || date > c.DernierJour) {
        // a day worked opens its weekday: a Saturday worked makes Saturday an open day
        std::array<uint8_t, 7> jours = FichierBaseTables.GrilleHeures().JoursOuvres;
        const size_t indice = size_t(CalculerIndiceJourDate(date));
        // Only a weekday still closed is written, so the count gives the weekdays opened and not
        // the days read: twenty worked Mondays count once. The index is checked before the array
        // is read.
        if (indice < 7 && !jours[indice]) {
            jours[indice] = 1;
            FichierBaseTables.EcrireJoursOuvres(jours);
            CompterGep(kGenreJoursOuvresGep, &BilanImportGep::Compte::MisAJour);
        }
        return false;
    }
    // A holiday the base already has is counted as found and not added again, so a second import
    // of the same folder makes no duplicate.
    if (EstJourFerie(date)) {
        CompterGep(kGenreCalendrierGep, &BilanImportGep::Compte::Trouves);
        return false;
    }
    if (AjouterJourFerie(date)) CompterGep(kGenreCalendrierGep, &BilanImportGep::Compte::Crees);
    else EcarterGep(kGenreCalendrierGep, FormaterTexte(TraduireCle("GepRaisonJourHorsAnnee_S"), {FormaterDateHeure("dd/mm/yyyy", date)}));
    return false;
}

// ---- F_NOMA: hour sequences ("S") and absence reasons ("M")

bool LireSequencesGep(const FichierDBase& f) {
    // Records of other types belong to neither list and are passed over without an entry in the
    // report.
    const std::string type = ChampGep(f, "TYPE");
    if (type != "S" && type != "M") return false;
    const std::string code = ChampGep(f, "CODE").substr(0, 3), libelle = ChampGep(f, "LIB_LONG").substr(0, 15),
                      choix = ChampGep(f, "CHOIX");
    // CHOIX is required of both types, though only the sequences use its value below.
    if (code.empty() || libelle.empty() || choix.empty()) {
        EcarterGep(type == "M" ? kGenreMotifsGep : kGenreSequencesGep, TraduireCle("GepRaisonNomaIncomplet"));
        return false;
    }
    if (type == "M") {
        const std::string c2 = code.substr(0, 2);
        // The first record of a two-character key is kept and a later one is reported: "MAL" and
        // "MAT" share the key "MA". The short label may be empty, in which case MotifGep gives no
        // reason for that code.
        if (!gScolariteGep.Motifs.emplace(c2, ChampGep(f, "LIB_COURT").substr(0, 28)).second)
            EcarterGep(kGenreMotifsGep, FormaterTexte(TraduireCle("GepRaisonDoublon_S"), {c2}));
        return false;
    }
    const std::string debut = ChampGep(f, "HEURE_DEB").substr(0, 5), fin = ChampGep(f, "HEURE_FIN").substr(0, 5);
    SequenceGepLue s;
    // Both times must be readable before anything is staged, since the lateness is computed from
    // the start time.
    if (debut.empty() || fin.empty() || !HeureGep(debut, s.Debut) || !HeureGep(fin, s.Fin)) {
        EcarterGep(kGenreSequencesGep, FormaterTexte(TraduireCle("GepRaisonSequenceSansHeures_S"), {code}));
        return false;
    }
    const std::string c2 = code.substr(0, 2);
    // Unlike the reasons, a later record with the same key replaces the earlier one.
    gScolariteGep.Sequences[c2] = s;
    // "M" gives 0, "S" 2, "I" 3 and any other choice 1. Only kinds 0 and 2 become absence
    // sequences just below.
    const uint8_t genre = choix == "M" ? 0 : choix == "S" ? 2 : choix == "I" ? 3 : 1;
    if (genre == 0 || genre == 2) {
        // A sequence the base already has under this code is counted and keeps its own hours. The
        // hours read still serve the lateness of this run through the staged map.
        if (SequencesAbsenceTrouverParCode(c2)) CompterGep(kGenreSequencesGep, &BilanImportGep::Compte::Trouves);
        else if (CreerSequenceAbsence(c2, debut, fin, genre)) CompterGep(kGenreSequencesGep, &BilanImportGep::Compte::Crees);
    }
    // Done for every complete sequence whatever its kind, so those that made no absence sequence
    // are defined here too.
    DefinirSequenceDeLibelles(c2, debut, fin, libelle);
    return false;
}

// ---- F_EABS: absences ("A") and lateness ("R")

std::string MinusculesScolariteGep(std::string s) {
    // The cast matters: an accented letter can be a negative char, and passing that to tolower is
    // undefined.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// As the reasons' table compares its labels: without case.
bool MotifDeLibelleGep(bool absence, const std::string& libelle, uint32_t& numero) {
    const std::string cle = MinusculesScolariteGep(libelle);
    // Absence reasons and lateness reasons are two separate tables. The same code can therefore
    // lead to one reason in each, and numero only makes sense together with the absence flag.
    numero = absence ? ChercherDansUnite(UniteMotifsAbsence(), [&] { return MinusculesScolariteGep(MotifAbsenceCourant().Libelle.Texte()) == cle; })
                     : ChercherDansUnite(UniteMotifsRetard(), [&] { return MinusculesScolariteGep(MotifRetardCourant().Libelle.Texte()) == cle; });
    return numero != 0;
}

// Goes from code to label to a record of the right table, making the record when no label matches.
// Returns 0 when the label is empty or the creation is refused; the absence is then staged without
// a reason.
uint32_t MotifGep(bool absence, const std::string& code) {
    auto it = gScolariteGep.Motifs.find(code);
    // A code missing from F_NOMA becomes its own label: "ZZ" gives a reason called "ZZ". It is
    // added to the map, so the next absence with that code takes the ordinary path.
    if (it == gScolariteGep.Motifs.end()) it = gScolariteGep.Motifs.emplace(code, code).first;
    const std::string libelle = it->second.substr(0, 28);
    uint32_t n = 0;
    // Here n is 0 for an empty label and the number found otherwise.
    if (libelle.empty() || MotifDeLibelleGep(absence, libelle, n)) return n;
    if (absence) {
        if (!MotifAbsenceCreer(libelle)) return 0;
        // The creation takes only the label. The other fields are set on a copy of the record just
        // made current and written back, so nothing that changes the current record may come in
        // between.
        MotifAbsence r = MotifAbsenceCourant();
        r.Code.Affecter(code.substr(0, 2));
        r.Couleur = 0xFFFF;
        r.CauseSante = 0;
        MotifAbsenceModifier(r);
        n = NumeroCourant(UniteMotifsAbsence());
    } else {
        if (!MotifRetardCreer(libelle)) return 0;
        MotifRetard r = MotifRetardCourant();
        r.Code.Affecter(code.substr(0, 2));
        r.Couleur = 0xFFFF;
        MotifRetardModifier(r);
        n = NumeroCourant(UniteMotifsRetard());
    }
    CompterGep(kGenreMotifsGep, &BilanImportGep::Compte::Crees);
    return n;
}

// Checks a record and stages it with its pupil, sequences, dates and reason. Nothing is placed on
// the timetable here: GepRemplacerAbsences does that once the whole file is read.
bool LireAbsencesGep(const FichierDBase& f) {
    const std::string type = ChampGep(f, "ABSTYPE");
    if (type != "A" && type != "R") return false;
    AbsenceGepLue a;
    a.Absence = type == "A";
    a.Source = SourceGep();
    const std::string elenoet = TexteNombreGep(f, "ELENOET");
    // The digit and length tests come before the conversion, which would throw on other text. The
    // search makes the pupil current, and his record number is taken just after.
    if (elenoet.empty() || !std::all_of(elenoet.begin(), elenoet.end(), ::isdigit) || elenoet.size() > 9 ||
        !ElevesTrouverParNumeroGEP(int32_t(std::stol(elenoet)), EtatGep().CodeEtablissement)) {
        EcarterGep(kGenreAbsencesGep, FormaterTexte(TraduireCle("GepRaisonEleveInconnu_S"), {elenoet}));
        return false;
    }
    a.Eleve = NumeroEleveCourant();
    a.SequenceDebut = ChampGep(f, "ABSSEQD").substr(0, 2);
    a.DateDebut = DateGep(f, "ABSDATD");
    if (a.SequenceDebut.empty() || a.DateDebut <= 0) {
        EcarterGep(kGenreAbsencesGep, TraduireCle("GepRaisonAbsenceSansDebut"));
        return false;
    }
    const auto seq = gScolariteGep.Sequences.find(a.SequenceDebut);
    // The hours read from F_NOMA in this run come first, and the base's sequence of that code
    // serves when there are none. Only the lateness uses this time.
    const double heureDebut = seq != gScolariteGep.Sequences.end() ? seq->second.Debut : HeureSequenceAbsence(a.SequenceDebut, true);
    if (!a.Absence) {
        const int32_t minutes = MinutesRetardGep(ChampGep(f, "ABSHEUR"), heureDebut);
        // A negative result means the arrival could not be read. A result of 0 is accepted and
        // staged as a lateness of no minutes.
        if (minutes < 0) {
            EcarterGep(kGenreAbsencesGep, FormaterTexte(TraduireCle("GepRaisonRetardSansHeure_S"), {ChampGep(f, "ABSHEUR")}));
            return false;
        }
        a.Minutes = minutes;
    } else {
        // Only an absence needs an end. For a lateness the end sequence and date stay unset, and
        // PlacesAbsenceGep does not look at them.
        a.SequenceFin = ChampGep(f, "ABSSEQF").substr(0, 2);
        a.DateFin = DateGep(f, "ABSDATF");
        if (a.SequenceFin.empty() || a.DateFin <= 0) {
            EcarterGep(kGenreAbsencesGep, TraduireCle("GepRaisonAbsenceSansFin"));
            return false;
        }
    }
    // a code the sequences did not give goes to the matching screen too
    DefinirSequenceDeLibelles(a.SequenceDebut, "", "", a.SequenceDebut);
    if (a.Absence) DefinirSequenceDeLibelles(a.SequenceFin, "", "", a.SequenceFin);
    const std::string motif = ChampGep(f, "ABSMOTI").substr(0, 2);
    if (!motif.empty()) a.Motif = MotifGep(a.Absence, motif);
    gScolariteGep.Absences.push_back(a);
    return false;
}

// ---- F_3NVOEU, F_PNVOEU: one guidance wish a record, in fixed positions of LIBVOEU

// Positions counted from 1, cut and trimmed on the right.
std::string PositionsVoeuGep(const std::string& t, size_t de, size_t a) {
    // A record shorter than the field gives an empty text, and one that stops inside it gives what
    // is there. Positions 9 to 14 are read as six characters from index 8. A field of blanks comes
    // back empty, which the callers take as missing.
    if (t.size() < de) return {};
    std::string r = t.substr(de - 1, a - de + 1);
    const auto fin = r.find_last_not_of(' ');
    return fin == std::string::npos ? std::string() : r.substr(0, fin + 1);
}

bool LireVoeuxGep(const FichierDBase& f) {
    // The positions count from the first character, so the text has to arrive here with its
    // leading blanks.
    const std::string t = f.LireChaine("LIBVOEU");
    LigneImportOrientations l{};
    // the wishes of the third form lead out of "3EME"; those of F_PNVOEU, made in the year before
    // the first form, out of "2NDE"
    l.CleNiveau.Affecter(MinusculesScolariteGep(EtatGep().NomFichier).rfind("f_3", 0) == 0 ? "3EME" : "2NDE");
    const std::string etablissement = PositionsVoeuGep(t, 1, 8), orientation = PositionsVoeuGep(t, 9, 14),
                      nom = PositionsVoeuGep(t, 55, 74);
    // Establishment code, orientation and establishment name are required. The other fields may
    // stay empty.
    if (etablissement.empty() || orientation.empty() || nom.empty()) {
        EcarterGep(kGenreVoeuxGep, TraduireCle("GepRaisonVoeuIncomplet"));
        return false;
    }
    l.CodeEtablissement.Affecter(etablissement);
    // The second and third characters of the code: "0750001A" gives "75". A code shorter than
    // three characters gives no department.
    l.Departement.Affecter(etablissement.size() >= 3 ? etablissement.substr(1, 2) : std::string());
    l.CodeOrientation.Affecter(orientation);
    l.Nature.Affecter(orientation == "3G" || orientation == "3TEC" ? "Redoublement" : "Passage");
    l.Option1.Affecter(PositionsVoeuGep(t, 15, 19));
    l.Option2.Affecter(PositionsVoeuGep(t, 20, 24));
    l.Option3.Affecter(PositionsVoeuGep(t, 25, 29));
    l.CodeSpecialite.Affecter(PositionsVoeuGep(t, 30, 34));
    l.VilleEtablissement.Affecter(PositionsVoeuGep(t, 35, 54));
    l.NomEtablissement.Affecter(nom);
    l.Specialite.Affecter(PositionsVoeuGep(t, 75, 114));
    const std::string langues = f.LireChaine("LV1VOEU");
    // Five slots of five characters, at positions 1 to 5, 6 to 10 and so on to 25. The first empty
    // slot ends the list, so a language after a gap is not read.
    for (size_t i = 0; i < 5; ++i) {
        const std::string c = PositionsVoeuGep(langues, 5 * i + 1, 5 * i + 5);
        if (c.empty()) break;
        l.Langues[i].Affecter(c);
    }
    // Without an open set of orientation lines there is nowhere to put the wish, so it is reported
    // in the same way as a refused line.
    if (!LignesOrientation || !AjouterLigneOrientation(l)) {
        EcarterGep(kGenreVoeuxGep, TraduireCle("GepRaisonVoeuRefuse"));
        return false;
    }
    CompterGep(kGenreVoeuxGep, &BilanImportGep::Compte::Trouves);
    return false;
}

// ---- F_ENMEN: the marking services and their coefficients

// "12.5" whatever the user's decimal separator: the first dot becomes it.
TNote NoteTapeeGep(std::string texte) {
    const size_t p = texte.find('.');
    if (p != std::string::npos) texte[p] = SeparateurDecimal;
    return TexteEnNote(texte);
}

// A coefficient of MATICOEF: empty 0, ">" 1.00, else a mark value; -1 when it is none.
int32_t CoefficientGep(const std::string& texte) {
    // Three outcomes must stay apart: an empty text is a coefficient of 0, ">" is 1.00, and -1
    // tells the caller to set the record aside.
    if (texte.empty()) return 0;
    if (texte == ">") return kNoteUn;
    try {
        return int32_t(NoteTapeeGep(texte));
    } catch (const std::exception&) {
        return -1;
    }
}

// The main service of a subject for a class, or for a group when one is given, made current.
uint32_t ServicePrincipalGep(uint32_t matiere, uint32_t classe, uint32_t groupe, uint32_t professeur) {
    // With a group, the class is not compared. Without one, the service must have no group, so
    // that a group's service is not taken for the class's. A teacher of 0 accepts any teacher,
    // which is how LireDevoirsGep searches.
    return ChercherDansUnite(UniteServices(), [&] {
        const Service& r = ServiceCourant();
        return r.Principal && r.Matiere == matiere && (groupe ? r.Groupe == groupe : r.Classe == classe && r.Groupe == 0) &&
               (!professeur || r.Professeur == professeur);
    });
}

// The sub-subject of that label of the subject, made when missing; 0 when refused.
uint32_t SousMatiereGep(uint32_t matiere, const std::string& libelle) {
    // Cut before the search as well as before the creation. Otherwise a longer label would be
    // searched in full, missed, and made again on each record.
    const std::string l = libelle.substr(0, 20);
    if (SousMatieresTrouver(matiere, l) || CreerSousMatiere(matiere, l)) return NumeroCourant(UniteSousMatieres());
    return 0;
}

// The sub-service of the sub-subject under that main service (record number), made current.
uint32_t SousServiceGep(uint32_t principal, uint32_t sousMatiere) {
    // principal is a record number, while a sub-service points to its parent by Ident, so the
    // parent has to be read first. In a sub-service, Matiere holds the sub-subject's number.
    const auto pere = LireEnregistrement<Service>(UniteServices(), principal);
    if (!pere) return 0;
    return ChercherDansUnite(UniteServices(), [&] {
        const Service& r = ServiceCourant();
        return !r.Principal && r.Pere == pere->Ident && r.Matiere == sousMatiere;
    });
}

// The sub-service of the sub-subject under the main service, made with that coefficient when
// missing; 0 when refused.
uint32_t SousServiceTrouveOuCreeGep(uint32_t principal, uint32_t sousMatiere, int32_t coefficient, const char* genre) {
    // A sub-service already there is returned as it is, and its coefficient is not changed by the
    // one given.
    if (const uint32_t n = SousServiceGep(principal, sousMatiere)) {
        CompterGep(genre, &BilanImportGep::Compte::Trouves);
        return n;
    }
    // The service stores its coefficient in 16 bits, so the value is held between 0 and 65535
    // before the conversion rather than wrapping round.
    if (!CreerSousService(principal, sousMatiere, uint16_t(std::clamp(coefficient, 0, 0xFFFF)))) return 0;
    CompterGep(genre, &BilanImportGep::Compte::Crees);
    return NumeroCourant(UniteServices());
}

void CoefficientGeneralGep(uint32_t matiere, uint32_t classe, int32_t coefficient) {
    // A coefficient of 1.00 is neutral and gets no record, and without a class there is nothing to
    // attach one to.
    if (coefficient == int32_t(kNoteUn) || !classe) return;
    CoefficientGeneralCreer(matiere, 0, 0, classe, TNote(coefficient), 0);
}

bool LireServicesNotationGep(const FichierDBase& f) {
    const std::string matiere = ChampGep(f, "MATIDP"), classeNom = ChampGep(f, "DIVCOD"), groupeNom = ChampGep(f, "GROCOD");
    // Reports the record under its subject, class and group and returns false, so that each
    // refusal below is a single return.
    const auto ecarter = [&](const char* cle) {
        EcarterGep(kGenreServicesNotationGep, FormaterTexte(TraduireCle(cle), {matiere + " / " + classeNom + (groupeNom.empty() ? "" : " / " + groupeNom)}));
        return false;
    };
    if (!GepChercherMatiere(matiere)) return ecarter("GepRaisonServiceSansMatiere_S");
    // Read straight after the search that made the subject current, before the searches below move
    // on to other records.
    const uint32_t m = NumeroCourant(UniteMatieres());
    const std::string sousMatiere = ChampGep(f, "MATISOU");
    // The class is required even for a group's service, because the general coefficient is stored
    // by class. A group that is named but unknown is refused, not treated as a service of the
    // whole class.
    const uint32_t classe = GepClasseDeNom(classeNom), groupe = groupeNom.empty() ? 0 : GepGroupeDeNom(groupeNom);
    if (!classe || (!groupeNom.empty() && !groupe)) return ecarter("GepRaisonServiceSansStructure_S");
    const std::string numind = ChampGep(f, "NUMIND");
    const uint32_t professeur = numind.empty() ? 0 : GepProfesseurDAgent(numind);
    if (!numind.empty() && !professeur) return ecarter("GepRaisonServiceSansProfesseur_S");
    // Read before anything is created, so a record with an unreadable coefficient leaves no
    // sub-subject or service behind.
    const int32_t coefficient = CoefficientGep(ChampGep(f, "MATICOEF"));
    if (coefficient < 0) return ecarter("GepRaisonCoefficientIllisible_S");
    if (!sousMatiere.empty()) {
        // a sub-service hangs under the main service of its subject, made by the services' file
        const uint32_t sous = SousMatiereGep(m, sousMatiere);
        if (!sous) return ecarter("GepRaisonSousMatiereRefusee_S");
        const uint32_t principal = ServicePrincipalGep(m, classe, groupe, professeur);
        if (!principal) return ecarter("GepRaisonSousServiceSansPere_S");
        if (!SousServiceTrouveOuCreeGep(principal, sous, coefficient, kGenreServicesNotationGep)) return ecarter("GepRaisonServiceRefuse_S");
        return false;
    }
    // When a teacher is given, only his own service matches. If the same subject and class belong
    // to another teacher, the search fails and a second main service is made below.
    if (ServicePrincipalGep(m, classe, groupe, professeur)) {
        CompterGep(kGenreServicesNotationGep, &BilanImportGep::Compte::Trouves);
        CoefficientGeneralGep(m, classe, coefficient);
        return false;
    }
    // A record without a teacher can find a service that exists but cannot create one.
    if (!professeur) return ecarter("GepRaisonServiceSansProfesseur_S");
    Service r;
    // Both initialisations come before the fields read from the file, or they could overwrite
    // them.
    ServicesInitialiserEnregistrement(r);
    ServiceInitialiserParDefaut(r);
    r.Matiere = m;
    r.Professeur = professeur;
    (groupe ? r.Groupe : r.Classe) = groupe ? groupe : classe;
    if (!ServicesCreer(r, nullptr, false)) return ecarter("GepRaisonServiceRefuse_S");
    // A class's service is attached to itself. Its Ident is known only once it is created, hence
    // the second write, which is skipped when the value is already right. A group's service is
    // left as created.
    if (!groupe) {
        Service cree = ServiceCourant();
        if (cree.Rattachement != cree.Ident) {
            cree.Rattachement = cree.Ident;
            ModifierService(cree);
        }
    }
    CompterGep(kGenreServicesNotationGep, &BilanImportGep::Compte::Crees);
    CoefficientGeneralGep(m, classe, coefficient);
    return false;
}

// ---- F_ENCT: the tests

// "T"n trimester n, "S"n semester n, anything else the year: the standard period and the class's
// kind of marking.
uint32_t PeriodeGep(const std::string& code, uint8_t& genre) {
    // The second character as a digit, 0 when there is none. "T2" gives kind 1 and the period
    // after kPeriodeT1, while "T4" and "S3" fall through to the whole year. The sums below need
    // the trimester constants to follow one another, and the semester ones too.
    const int n = code.size() >= 2 && std::isdigit(static_cast<unsigned char>(code[1])) ? code[1] - '0' : 0;
    if (code[0] == 'T' && n >= 1 && n <= 3) return genre = 1, kPeriodeT1 + uint32_t(n - 1);
    if (code[0] == 'S' && n >= 1 && n <= 2) return genre = 2, kPeriodeS1 + uint32_t(n - 1);
    return genre = 3, kPeriodeAnnee;
}

// The test of the base that the same record of an earlier import made: same service, date and
// coefficient, the maximum 20 and no title.
uint32_t DevoirExistantGep(uint32_t service, double date, TNote coefficient) {
    // The maximum and the empty title repeat what LireDevoirsGep passes when it creates a test. If
    // one side changes without the other, a second import no longer recognises its own tests and
    // makes them again.
    return ChercherDansUnite(UniteTableDevoirs(), [&] {
        const Devoir& d = DevoirEnCours();
        return !d.Supprime && d.Service == service && d.Date == date && d.Coefficient == coefficient && d.Bareme == kNoteVingt &&
               d.Commentaire[0] == 0;
    });
}

bool LireDevoirsGep(const FichierDBase& f) {
    const std::string matiere = ChampGep(f, "MATIDP"), classeNom = ChampGep(f, "DIVCOD"), numero = ChampGep(f, "ENCTNO").substr(0, 4),
                      periode = ChampGep(f, "ENPPNO").substr(0, 3);
    // Any other value of ELSTTY means a test of the whole class, and the group name is then not
    // even read.
    const bool enGroupe = ChampGep(f, "ELSTTY") == "G";
    const std::string groupeNom = enGroupe ? ChampGep(f, "ELSTCO") : std::string();
    const auto ecarter = [&](const char* cle) {
        EcarterGep(kGenreDevoirsGep, FormaterTexte(TraduireCle(cle), {numero + " " + periode + " (" + matiere + " / " + classeNom + ")"}));
        return false;
    };
    if (!GepChercherMatiere(matiere)) return ecarter("GepRaisonDevoirSansService_S");
    const uint32_t m = NumeroCourant(UniteMatieres());
    const std::string sousMatiere = ChampGep(f, "MATISOU");
    const uint32_t classe = GepClasseDeNom(classeNom), groupe = enGroupe ? GepGroupeDeNom(groupeNom) : 0;
    if (!classe || (enGroupe && !groupe)) return ecarter("GepRaisonDevoirSansService_S");
    if (numero.empty()) return ecarter("GepRaisonDevoirSansNumero_S");
    // This reader takes no teacher from the file, so the first main service of the subject for
    // that class or group is taken, whoever teaches it.
    uint32_t service = ServicePrincipalGep(m, classe, groupe, 0);
    if (!service) return ecarter("GepRaisonDevoirSansService_S");
    if (!sousMatiere.empty()) {
        // the test of a sub-subject goes on its sub-service, made under the main one when missing
        const uint32_t sous = SousMatiereGep(m, sousMatiere);
        service = sous ? SousServiceTrouveOuCreeGep(service, sous, int32_t(kNoteUn), nullptr) : 0;
        if (!service) return ecarter("GepRaisonDevoirSansService_S");
    }
    const uint32_t structure = enGroupe ? groupe : classe;
    // A second record with the same number, period and class or group makes no new test. The marks
    // know a test only by these values, so they could not tell the two apart.
    for (const DevoirGepLu& d : gScolariteGep.Devoirs)
        if (d.Numero == numero && d.Periode == periode && d.Groupe == enGroupe && d.Structure == structure) {
            CompterGep(kGenreDevoirsGep, &BilanImportGep::Compte::Trouves);
            return false;
        }
    // a numeric field, or a text one read as a typed mark value; none leaves the neutral coefficient
    TNote coefficient = kNoteUn;
    if (const std::string texte = ChampGep(f, "ENCTCOEF"); !texte.empty()) {
        const int32_t lu = CoefficientGep(texte);
        if (lu < 0) return ecarter("GepRaisonCoefficientIllisible_S");
        // A typed "0" is taken as a real coefficient of 0, whereas a numeric field that is empty
        // or 0 leaves 1.00.
        coefficient = TNote(lu);
    } else if (const double v = f.LireNombre("ENCTCOEF"); v > 0) {
        // A binary real may hold a decimal slightly short of its value, 0.29999... for 0.3. The
        // small addition keeps the conversion from landing on the mark value below.
        coefficient = ReelEnNote(v + 0.000001);
    }
    const double date = DateGep(f, "ENCTDAT");
    uint8_t genre = 3;
    const uint32_t p = PeriodeGep(periode.empty() ? std::string(" ") : periode, genre);
    // The class's kind of marking follows the period of the test. It is written only when it
    // differs, and when a class has tests of several kinds the last one read decides.
    if (AllerAuRecordUnite(UniteClasses(), classe) && ClasseCourante().GenreNotation != genre) {
        Classe c = ClasseCourante();
        c.GenreNotation = genre;
        ModifierClasse(c, false);
    }
    // Staged at the end, once its test record is known. A refused test returns before that, so its
    // marks are reported as having no test.
    DevoirGepLu lu{numero, periode, enGroupe, structure, 0};
    if (const uint32_t existant = DevoirExistantGep(service, date, coefficient)) {
        lu.Devoir = existant;
        CompterGep(kGenreDevoirsGep, &BilanImportGep::Compte::Trouves);
    } else {
        if (!CreerDevoir(service, coefficient, false, date, false, false, "", kNoteVingt, false, {LienDevoirSaisi{service, p, 0}}))
            return ecarter("GepRaisonDevoirRefuse_S");
        lu.Devoir = NumeroCourant(UniteTableDevoirs());
        CompterGep(kGenreDevoirsGep, &BilanImportGep::Compte::Crees);
    }
    gScolariteGep.Devoirs.push_back(lu);
    return false;
}

// ---- F_ENCN: the marks

// Among the staged tests of that number and period, the first whose group holds the pupil at some
// time of the year, or whose class is the pupil's on the first day; its test record, 0 for none.
uint32_t ChercherDevoirGep(uint32_t eleve, const std::string& numero, const std::string& periode) {
    const CalendrierBase c = FichierBaseTables.LireCalendrier();
    // Tests of different classes can carry the same number and period, and the pupil's class tells
    // them apart. For "0012" in "T1" given in two classes, the mark goes to the test of the class
    // the pupil was in on the first day.
    const uint32_t classe = LireClasseEleveALaDate(eleve, c.PremierJour);
    for (const DevoirGepLu& d : gScolariteGep.Devoirs) {
        if (d.Numero != numero || d.Periode != periode) continue;
        // Groups are searched over the first day and the 364 that follow, because pupils join and
        // leave them during the year. When several tests fit, the order of F_ENCT decides.
        if (d.Groupe ? RelationGroupeEleveTrouverDansPeriode(eleve, d.Structure, c.PremierJour, c.PremierJour + 364) : d.Structure == classe)
            return d.Devoir;
    }
    return 0;
}

bool LireNotesGep(const FichierDBase& f) {
    // A missing pupil number is reported here, because EntierGep would throw on the empty field.
    if (TexteNombreGep(f, "ELENOET").empty()) {
        EcarterGep(kGenreNotesGep, FormaterTexte(TraduireCle("GepRaisonNoteSansEleve_S"), {ChampGep(f, "ENCTNO")}));
        return false;
    }
    const uint32_t elenoet = EntierGep(f, "ELENOET");
    const std::string numero = ChampGep(f, "ENCTNO").substr(0, 4), periode = ChampGep(f, "ENPPNO").substr(0, 3),
                      texte = ChampGep(f, "ENCNOTE");
    // Names the mark in the report by pupil, test and period, for example "1234 0012 T1".
    const std::string qui = std::to_string(elenoet) + " " + numero + " " + periode;
    if (!ElevesTrouverParNumeroGEP(int32_t(elenoet), EtatGep().CodeEtablissement)) {
        EcarterGep(kGenreNotesGep, FormaterTexte(TraduireCle("GepRaisonNoteSansEleve_S"), {qui}));
        return false;
    }
    // Kept at once, since the search for the test looks through the pupil's class and groups.
    const uint32_t eleve = NumeroEleveCourant();
    const uint32_t devoir = ChercherDevoirGep(eleve, numero, periode);
    if (!devoir) {
        EcarterGep(kGenreNotesGep, FormaterTexte(TraduireCle("GepRaisonNoteSansDevoir_S"), {qui}));
        return false;
    }
    // An empty mark has its own reason in the report and does not reach the conversion.
    if (texte.empty()) {
        EcarterGep(kGenreNotesGep, FormaterTexte(TraduireCle("GepRaisonNoteVide_S"), {qui}));
        return false;
    }
    TNote note = 0;
    try {
        note = NoteTapeeGep(texte);
    } catch (const std::exception&) {
        EcarterGep(kGenreNotesGep, FormaterTexte(TraduireCle("GepRaisonNoteIllisible_SS"), {qui, texte}));
        return false;
    }
    // A mark the base already has is counted as found when equal and corrected when it differs, so
    // one pupil keeps one mark per test when the folder is imported again.
    if (NotesDEleveChercher(devoir, eleve)) {
        if (NoteDEleveCourante().Note == note) {
            CompterGep(kGenreNotesGep, &BilanImportGep::Compte::Trouves);
            return false;
        }
        NoteDEleveModifierValeur(note, false);
        CompterGep(kGenreNotesGep, &BilanImportGep::Compte::MisAJour);
        return false;
    }
    if (NoteDEleveCreer(note, eleve, devoir, false)) CompterGep(kGenreNotesGep, &BilanImportGep::Compte::Crees);
    else EcarterGep(kGenreNotesGep, FormaterTexte(TraduireCle("GepRaisonNoteIllisible_SS"), {qui, texte}));
    return false;
}

// The exchange-format absences an import of absences replaces: those of the pupils of the base's
// establishment. The pupils of other establishments keep theirs, and so does every record when the
// base has no establishment number.
std::set<uint32_t> AbsencesFormatGEPRemplacees() {
    std::set<uint32_t> r;
    // Cut to eight characters, then compared whole with the pupil's establishment code.
    const std::string etablissement = AdministrationEcrans.NumeroEtablissement().substr(0, 8);
    if (etablissement.empty() || !UniteAbsencesFormatGEP().Table()) return r;
    ChercherDansUnite(UniteAbsencesFormatGEP(), [&] {
        const AbsenceFormatGEP& a = AbsenceFormatGEPCourante();
        const auto e = LireEnregistrement<Eleve>(UniteEleves(), a.Eleve);
        // A record whose pupil cannot be read or has no establishment code is left out of the set,
        // and so is kept. The search function answers false each time so that the whole table is
        // walked.
        if (e && !e->CodeGEP.Texte().empty() && e->CodeGEP.Texte() == etablissement) r.insert(NumeroCourant(UniteAbsencesFormatGEP()));
        return false;
    });
    return r;
}

// The places of one absence read: false when a sequence has none.
bool PlacesAbsenceGep(const AbsenceGepLue& a, uint32_t& debut, uint32_t& fin) {
    // A place is the day's place plus that of the sequence within the day: a day at 240 and a
    // sequence starting at 2 give 242. The start takes the first place of its sequence and the end
    // the last place of its own, so an absence covers both sequences in full.
    uint32_t jourDebut = 0, jourFin = 0;
    if (!EssayerConvertirDateEnPlace(a.DateDebut, jourDebut)) return false;
    const int32_t pd = PremierePlaceSequence(a.SequenceDebut);
    if (pd < 0) return false;
    debut = jourDebut + uint32_t(pd);
    if (!a.Absence) {
        // A lateness has a single place, the first of its sequence.
        fin = debut;
        return true;
    }
    if (!EssayerConvertirDateEnPlace(a.DateFin, jourFin)) return false;
    const int32_t pf = DernierePlaceSequence(a.SequenceFin);
    if (pf < 0) return false;
    fin = jourFin + uint32_t(pf);
    // An end before the start is refused. An absence of one place, with start and end equal, is
    // accepted.
    return fin >= debut;
}

} // namespace

// A reference to the shared state, not a copy: OublierScolariteGep and FinaliserGepScolarite empty
// the list the caller holds.
const std::vector<AbsenceGepLue>& AbsencesGepLues() { return gScolariteGep.Absences; }

// Drops the reasons, sequences and tests along with the absences. It has to come after
// GepRemplacerAbsences and after the marks are read, which depend on them.
void OublierScolariteGep() { gScolariteGep = EtatScolariteGep(); }

int32_t MinutesRetardGep(const std::string& texte, double heureDebut) {
    std::string t = texte;
    // The first H, in upper case if there is one, becomes a colon, and a text that still has none
    // is no time at all.
    size_t p = t.find('H');
    if (p == std::string::npos) p = t.find('h');
    if (p != std::string::npos) t[p] = ':';
    if (t.find(':') == std::string::npos) return -1;
    double arrivee = 0;
    if (!HeureGep(t, arrivee)) return -1;
    const int32_t m = MinutesDuJour(arrivee) - MinutesDuJour(heureDebut);
    // -1 is kept for an unreadable time. An arrival before the start or more than twelve hours
    // after it counts as 0 minutes. Against a start of 8:00, "8h15" gives 15, "7h50" gives 0, and
    // "21h00", 780 minutes later, gives 0 too.
    return m < 0 || m > 720 ? 0 : m;
}

// An upper limit: it counts every absence and lateness of the base, although GepRemplacerAbsences
// keeps those equal to what the folder gives.
uint32_t CompterAbsencesRemplaceesGep() { return AbsencesNombre() + RetardsNombre() + uint32_t(AbsencesFormatGEPRemplacees().size()); }

// Each table is filled only when it is quite empty, so a base with a single reason of its own gets
// no default ones beside it.
void GepCreerDefautsAbsences() {
    if (UniteSequencesAbsence().Compter() == 0) SequencesAbsenceCreerParDefaut();
    if (MotifsAbsenceNombre() == 0) MotifsAbsenceCreerParDefaut();
    if (MotifsRetardNombre() == 0) MotifsRetardCreerParDefaut();
}

// Closes the seven weekdays so that LireJoursFeriesGep can open those the calendar calls for. The
// caller must keep the returned grid for GepRetablirJoursOuvres, as nothing else here holds it.
std::array<uint8_t, 7> GepViderJoursOuvres() {
    const std::array<uint8_t, 7> gardes = FichierBaseTables.GrilleHeures().JoursOuvres;
    FichierBaseTables.EcrireJoursOuvres({});
    return gardes;
}

void GepRetablirJoursOuvres(const std::array<uint8_t, 7>& gardes) {
    // The kept grid comes back only if every weekday is still closed, meaning the calendar opened
    // none. A single opened day is enough for the new grid to stand.
    if (FichierBaseTables.GrilleHeures().JoursOuvres == std::array<uint8_t, 7>{}) FichierBaseTables.EcrireJoursOuvres(gardes);
}

void GepDemiJourneesDesJoursOuvres() {
    const std::array<uint8_t, 7> jours = FichierBaseTables.GrilleHeures().JoursOuvres;
    CalendrierBase c = FichierBaseTables.LireCalendrier();
    // Weekday j owns the half days 2j and 2j + 1. A closed day loses both. An open one has both,
    // except days 2 and 5, whose second half stays closed: with day 2 open, entry 4 is 1 and entry
    // 5 is 0.
    for (size_t j = 0; j < 7; ++j) {
        c.DemiJournees[2 * j] = jours[j] ? 1 : 0;
        c.DemiJournees[2 * j + 1] = jours[j] && j != 2 && j != 5 ? 1 : 0;
    }
    FichierBaseTables.EcrireCalendrier(c);
}

// Brings the base's absences and lateness into line with the staged ones: places them, keeps the
// records that already match, deletes the rest, then creates what is missing. The result counts
// the records kept and those created, not the ones refused.
uint32_t GepRemplacerAbsences() {
    GepCreerDefautsAbsences();
    EtatImportGep& etat = EtatGep();
    // the exchange-format absences of the other establishments' pupils are carried over
    SupprimerAbsencesFormatGEP(AbsencesFormatGEPRemplacees());
    // what the folder gives, on its places; an absence of the base equal to one of them stays as
    // it is (the same folder imported again rewrites nothing), every other one goes
    struct Voulue {
        // Points into the staged vector, so nothing may be added to it or forgotten before this
        // function ends.
        const AbsenceGepLue* Lue;
        uint32_t Debut, Fin;
        // One staged record protects one base record: if the base holds the same absence twice,
        // the second finds no free match and is deleted.
        bool Trouvee;
    };
    // The two walks below hand their context to the callback as a single untyped pointer, so the
    // list travels in this structure.
    struct Voulues {
        std::vector<Voulue> Liste;
    } voulues;
    for (const AbsenceGepLue& a : gScolariteGep.Absences) {
        uint32_t debut = 0, fin = 0;
        // Places are worked out here and not at reading time, so the sequences are taken as they
        // stand when the absences are replaced.
        if (PlacesAbsenceGep(a, debut, fin)) {
            voulues.Liste.push_back({&a, debut, fin, false});
            continue;
        }
        ++etat.Bilan.Comptes[kGenreAbsencesGep].Ecartes;
        // The source noted when the record was read goes with the reason, since the loop runs over
        // staged records and not over the file.
        etat.Bilan.Details.push_back({FormaterTexte(TraduireCle("GepRaisonAbsenceSansPlace_SS"),
                                                    {a.SequenceDebut, a.Absence ? a.SequenceFin : a.SequenceDebut}),
                                      a.Source});
    }
    AbsencesParcourir(
        [](void* d) {
            // A reference to the current record, so the comparisons have to be finished before the
            // deletion.
            const Absence& b = AbsenceCourante();
            for (Voulue& v : static_cast<Voulues*>(d)->Liste)
                if (!v.Trouvee && v.Lue->Absence && v.Lue->Eleve == b.Eleve && v.Debut == b.PlaceDebut && v.Fin == b.PlaceFin &&
                    v.Lue->Motif == b.Motif)
                    return v.Trouvee = true, false;
            AbsenceSupprimer();
            return false;
        },
        &voulues);
    RetardsParcourir(
        [](void* d) {
            // A lateness also has to match in its minutes. The same pupil at the same place with
            // another duration is deleted here and created anew below.
            const Retard& b = RetardCourant();
            for (Voulue& v : static_cast<Voulues*>(d)->Liste)
                if (!v.Trouvee && !v.Lue->Absence && v.Lue->Eleve == b.Eleve && v.Debut == b.Place && v.Lue->Motif == b.Motif &&
                    v.Lue->Minutes == b.Duree)
                    return v.Trouvee = true, false;
            RetardSupprimer();
            return false;
        },
        &voulues);
    uint32_t placees = 0;
    // Creation waits until both walks are over, so that they meet only what the base held before.
    for (const Voulue& v : voulues.Liste) {
        const AbsenceGepLue& a = *v.Lue;
        if (v.Trouvee) {
            ++placees;
            CompterGep(kGenreAbsencesGep, &BilanImportGep::Compte::Trouves);
            continue;
        }
        if (a.Absence ? AbsenceCreer(a.Eleve, a.Motif, v.Debut, v.Fin, 0) : RetardCreer(a.Eleve, v.Debut, a.Motif, 0, "", a.Minutes)) {
            ++placees;
            CompterGep(kGenreAbsencesGep, &BilanImportGep::Compte::Crees);
            continue;
        }
        // A refused creation is counted and reported with its sequences and source, but does not
        // add to the result.
        ++etat.Bilan.Comptes[kGenreAbsencesGep].Ecartes;
        etat.Bilan.Details.push_back(
            {FormaterTexte(TraduireCle("GepRaisonAbsenceRefusee_SS"), {a.SequenceDebut, a.Absence ? a.SequenceFin : a.SequenceDebut}), a.Source});
    }
    return placees;
}

// Plugs the readers of this file into the import by name and sets the steps the run can call
// between files. FinaliserGepScolarite must undo each of them.
void InitialiserGepScolarite() {
    // before the absences' files: the sequences of the old database are read again from F_NOMA
    EtapesGep().ViderSequencesGep = [] {
        // The codes are gathered first and the records deleted afterwards, so that the walk does
        // not run over a table that is losing records. Each code is searched again before its
        // deletion, which acts on the current record.
        std::vector<std::string> codes;
        ChercherDansUnite(UniteSequencesAbsence(), [&] {
            codes.push_back(SequenceAbsenceCourante().Code.Texte());
            return false;
        });
        for (const std::string& c : codes)
            if (SequencesAbsenceTrouverParCode(c)) SupprimerSequenceAbsence();
        // The same list then serves the second table and must not carry over the codes of the
        // first.
        codes.clear();
        ChercherDansUnite(UniteSequences(), [&] {
            codes.push_back(SequenceCourante().Code.Texte());
            return false;
        });
        for (const std::string& c : codes)
            if (SequencesTrouverParCode(c)) SupprimerSequence();
    };
    EnregistrerLecteurGep("GepLirePremierJour", LirePremierJourGep);
    EnregistrerLecteurGep("GepLireJoursFeries", LireJoursFeriesGep);
    EnregistrerLecteurGep("GepLireSequences", LireSequencesGep);
    EnregistrerLecteurGep("GepLireAbsences", LireAbsencesGep);
    EnregistrerLecteurGep("GepLireVoeux", LireVoeuxGep);
    // the marks are made without their tests' statistics: they are computed once at the run's end
    EtapesGep().RecalculerStatistiquesDevoirs = [] { DevoirsRecalculerMoyennes(); };
    EtapesGep().DatePremierDevoir = [] {
        // The start begins at an impossibly late date. If it has not moved, there is no dated test
        // to report and the step answers 0.
        double debut = 1e9, fin = 0;
        DevoirsBornesDates(debut, fin);
        return debut < 1e9 ? debut : 0.0;
    };
    EnregistrerLecteurGep("GepLireServicesNotation", LireServicesNotationGep);
    EnregistrerLecteurGep("GepLireDevoirs", LireDevoirsGep);
    EnregistrerLecteurGep("GepLireNotes", LireNotesGep);
}

void FinaliserGepScolarite() {
    // The names must be the same as those registered above, or a reader would stay in place after
    // the end.
    for (const char* nom : {"GepLirePremierJour", "GepLireJoursFeries", "GepLireSequences", "GepLireAbsences", "GepLireVoeux", "GepLireServicesNotation",
                             "GepLireDevoirs", "GepLireNotes"})
        EnregistrerLecteurGep(nom, nullptr);
    gScolariteGep = EtatScolariteGep();
    // Empty steps replace the real ones, so a call after this point does nothing. The date step
    // answers 0, as it does when there is no test.
    EtapesGep().ViderSequencesGep = [] {};
    EtapesGep().RecalculerStatistiquesDevoirs = [] {};
    EtapesGep().DatePremierDevoir = [] { return 0.0; };
}

} // namespace tvl
