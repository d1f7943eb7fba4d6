// The readers of the old database's dated tables: calendar (F_CAL, F_CALEND), hour sequences and
// absence reasons (F_NOMA), absences and lateness (F_EABS). Nothing is dropped without a word: a
// record that cannot be placed goes to the end report with its file and record.
#include "imports/administratif/GepScolarite.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "foundation/DateHeure.h"
#include "imports/administratif/TvlGep.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/FichierBasePourTables.h"
#include "tables/LignesImportLues.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/orientation/ImportFichierOrientations.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSequences.h"
#include "tables/viescolaire/TvlSequencesNonComprises.h"

namespace tvl {

namespace {

constexpr const char* kGenreCalendrierGep = "GepGenreCalendrier";
constexpr const char* kGenreSequencesGep = "GepGenreSequences";
constexpr const char* kGenreMotifsGep = "GepGenreMotifs";
constexpr const char* kGenreAbsencesGep = "GepGenreAbsences";
constexpr const char* kGenreVoeuxGep = "GepGenreVoeux";

struct SequenceGepLue {
    double Debut = 0, Fin = 0; // times of day
};

struct EtatScolariteGep {
    std::map<std::string, std::string> Motifs; // code -> short label
    std::map<std::string, SequenceGepLue> Sequences;
    std::vector<AbsenceGepLue> Absences;
};
EtatScolariteGep gScolariteGep;

std::string SourceGep() {
    const EtatImportGep& e = EtatGep();
    return e.Fichier ? FormaterTexte(TraduireCle("GepBilanSource_SD"), {e.NomFichier, int64_t{e.Fichier->EnregistrementCourant()}}) : e.NomFichier;
}

// "hh:nn", "hhHnn", "hhhnn" or "h:nn" as a time of day; false when it is none.
bool HeureGep(const std::string& texte, double& heure) {
    const size_t sep = texte.find_first_of(":Hh");
    if (sep == std::string::npos || sep == 0 || sep > 2) return false;
    const std::string h = texte.substr(0, sep), m = texte.substr(sep + 1, 2);
    if (m.size() != 2 || !std::all_of(h.begin(), h.end(), ::isdigit) || !std::all_of(m.begin(), m.end(), ::isdigit)) return false;
    const int hh = std::stoi(h), mm = std::stoi(m);
    if (hh > 23 || mm > 59) return false;
    heure = EncoderHeure(hh, mm, 0, 0);
    return true;
}

int32_t MinutesDuJour(double heure) {
    int32_t h = 0, m = 0, s = 0, ms = 0;
    DecoderHeure(heure, h, m, s, ms);
    return h * 60 + m;
}

// The text of a field of either kind: a numeric field is read as its number (empty: none).
std::string TexteNombreGep(const FichierDBase& f, const char* champ) {
    const std::string t = ChampGep(f, champ);
    if (!t.empty()) return t;
    const double v = f.LireNombre(champ);
    return v > 0 && v < 1e9 ? std::to_string(int64_t(v)) : std::string();
}

// A whole number of a field; a text that is not one is a conversion error of that field.
uint32_t EntierGep(const FichierDBase& f, const char* champ) {
    const std::string t = TexteNombreGep(f, champ);
    if (t.empty() || !std::all_of(t.begin(), t.end(), ::isdigit) || t.size() > 9)
        throw ErreurDBase(FormaterTexte(TraduireCle("DBaseNomFichierNomDuChamp_SS"), {EtatGep().NomFichier, std::string(champ)}));
    return uint32_t(std::stoul(t));
}

// A date field; unreadable counts as missing (0).
double DateGep(const FichierDBase& f, const char* champ) {
    try {
        return f.LireDate(champ);
    } catch (const ErreurDBase&) {
        return 0;
    }
}

// ---- F_CAL: the open week of the smallest code gives the first day

bool LirePremierJourGep(const FichierDBase& f) {
    if (!f.LireLogique("SEMOUV")) return false;
    if (TexteNombreGep(f, "SEMCOD").empty()) return false;
    const uint32_t code = EntierGep(f, "SEMCOD");
    EtatImportGep& etat = EtatGep();
    if (code >= etat.PlusPetiteSemaine) return false;
    const double debut = DateGep(f, "SEMDEB");
    if (debut <= 0) {
        EcarterGep(kGenreCalendrierGep, TraduireCle("GepRaisonSemaineSansDate"));
        return false;
    }
    etat.PlusPetiteSemaine = code;
    etat.SemaineOuverteTrouvee = true;
    CalendrierBase c = FichierBaseTables.LireCalendrier();
    if (c.PremierJour == debut) return false;
    c.PremierJour = debut;
    if (!(c.DernierJour > c.PremierJour && c.DernierJour <= c.PremierJour + 364)) c.DernierJour = c.PremierJour + 364;
    FichierBaseTables.EcrireCalendrier(c);
    CompterGep(kGenreCalendrierGep, &BilanImportGep::Compte::MisAJour);
    return false;
}

// ---- F_CALEND: the days that are not worked become public holidays

bool LireJoursFeriesGep(const FichierDBase& f) {
    if (TexteNombreGep(f, "MOIS").empty() || TexteNombreGep(f, "JOUR").empty()) return false;
    const int32_t mois = int32_t(EntierGep(f, "MOIS")), jour = int32_t(EntierGep(f, "JOUR"));
    const CalendrierBase c = FichierBaseTables.LireCalendrier();
    int32_t a0 = 0, m0 = 0, j0 = 0;
    DecoderDate(c.PremierJour, a0, m0, j0);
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
        const char o = f.LireOctetLogique("OUVRABLE");
        if (o != 0 && o != ' ') ouvrable = std::string(1, o);
    }
    bool ouvre = true;
    if (ouvrable.empty() || std::string("\x01" "01TFVNYtfvny").find(ouvrable[0]) == std::string::npos) {
        ControlesDonnees.AfficherMessage(TraduireCle("TvlGEPErreurFichierGEP") + "\n" +
                                             FormaterTexte(TraduireCle("DBaseNomFichierNomDuChamp_SS"), {EtatGep().NomFichier, std::string("OUVRABLE")}) +
                                             "\n" + TraduireCle("TvlGepJourneeDu") + " " + FormaterDateHeure("dd/mm/yyyy", date) + "\n\n" +
                                             TraduireCle("TvlGepConvertirJoursFeriesGEPErreur"),
                                         "");
    } else {
        ouvre = std::string("\x01" "1TtVvYy").find(ouvrable[0]) != std::string::npos;
    }
    if (ouvre || date > c.DernierJour) return false;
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
    const std::string type = ChampGep(f, "TYPE");
    if (type != "S" && type != "M") return false;
    const std::string code = ChampGep(f, "CODE").substr(0, 3), libelle = ChampGep(f, "LIB_LONG").substr(0, 15),
                      choix = ChampGep(f, "CHOIX");
    if (code.empty() || libelle.empty() || choix.empty()) {
        EcarterGep(type == "M" ? kGenreMotifsGep : kGenreSequencesGep, TraduireCle("GepRaisonNomaIncomplet"));
        return false;
    }
    if (type == "M") {
        const std::string c2 = code.substr(0, 2);
        if (!gScolariteGep.Motifs.emplace(c2, ChampGep(f, "LIB_COURT").substr(0, 28)).second)
            EcarterGep(kGenreMotifsGep, FormaterTexte(TraduireCle("GepRaisonDoublon_S"), {c2}));
        return false;
    }
    const std::string debut = ChampGep(f, "HEURE_DEB").substr(0, 5), fin = ChampGep(f, "HEURE_FIN").substr(0, 5);
    SequenceGepLue s;
    if (debut.empty() || fin.empty() || !HeureGep(debut, s.Debut) || !HeureGep(fin, s.Fin)) {
        EcarterGep(kGenreSequencesGep, FormaterTexte(TraduireCle("GepRaisonSequenceSansHeures_S"), {code}));
        return false;
    }
    const std::string c2 = code.substr(0, 2);
    gScolariteGep.Sequences[c2] = s;
    const uint8_t genre = choix == "M" ? 0 : choix == "S" ? 2 : choix == "I" ? 3 : 1;
    if (genre == 0 || genre == 2) {
        if (SequencesAbsenceTrouverParCode(c2)) CompterGep(kGenreSequencesGep, &BilanImportGep::Compte::Trouves);
        else if (CreerSequenceAbsence(c2, debut, fin, genre)) CompterGep(kGenreSequencesGep, &BilanImportGep::Compte::Crees);
    }
    DefinirSequenceDeLibelles(c2, debut, fin, libelle);
    return false;
}

// ---- F_EABS: absences ("A") and lateness ("R")

std::string MinusculesScolariteGep(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// As the reasons' table compares its labels: without case.
bool MotifDeLibelleGep(bool absence, const std::string& libelle, uint32_t& numero) {
    const std::string cle = MinusculesScolariteGep(libelle);
    numero = absence ? ChercherDansUnite(UniteMotifsAbsence(), [&] { return MinusculesScolariteGep(MotifAbsenceCourant().Libelle.Texte()) == cle; })
                     : ChercherDansUnite(UniteMotifsRetard(), [&] { return MinusculesScolariteGep(MotifRetardCourant().Libelle.Texte()) == cle; });
    return numero != 0;
}

uint32_t MotifGep(bool absence, const std::string& code) {
    auto it = gScolariteGep.Motifs.find(code);
    if (it == gScolariteGep.Motifs.end()) it = gScolariteGep.Motifs.emplace(code, code).first;
    const std::string libelle = it->second.substr(0, 28);
    uint32_t n = 0;
    if (libelle.empty() || MotifDeLibelleGep(absence, libelle, n)) return n;
    if (absence) {
        if (!MotifAbsenceCreer(libelle)) return 0;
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

bool LireAbsencesGep(const FichierDBase& f) {
    const std::string type = ChampGep(f, "ABSTYPE");
    if (type != "A" && type != "R") return false;
    AbsenceGepLue a;
    a.Absence = type == "A";
    a.Source = SourceGep();
    const std::string elenoet = TexteNombreGep(f, "ELENOET");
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
    const double heureDebut = seq != gScolariteGep.Sequences.end() ? seq->second.Debut : HeureSequenceAbsence(a.SequenceDebut, true);
    if (!a.Absence) {
        const int32_t minutes = MinutesRetardGep(ChampGep(f, "ABSHEUR"), heureDebut);
        if (minutes < 0) {
            EcarterGep(kGenreAbsencesGep, FormaterTexte(TraduireCle("GepRaisonRetardSansHeure_S"), {ChampGep(f, "ABSHEUR")}));
            return false;
        }
        a.Minutes = minutes;
    } else {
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
    if (t.size() < de) return {};
    std::string r = t.substr(de - 1, a - de + 1);
    const auto fin = r.find_last_not_of(' ');
    return fin == std::string::npos ? std::string() : r.substr(0, fin + 1);
}

bool LireVoeuxGep(const FichierDBase& f) {
    const std::string t = f.LireChaine("LIBVOEU");
    LigneImportOrientations l{};
    // the wishes of the third form lead out of "3EME"; those of F_PNVOEU, made in the year before
    // the first form, out of "2NDE"
    l.CleNiveau.Affecter(MinusculesScolariteGep(EtatGep().NomFichier).rfind("f_3", 0) == 0 ? "3EME" : "2NDE");
    const std::string etablissement = PositionsVoeuGep(t, 1, 8), orientation = PositionsVoeuGep(t, 9, 14),
                      nom = PositionsVoeuGep(t, 55, 74);
    if (etablissement.empty() || orientation.empty() || nom.empty()) {
        EcarterGep(kGenreVoeuxGep, TraduireCle("GepRaisonVoeuIncomplet"));
        return false;
    }
    l.CodeEtablissement.Affecter(etablissement);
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
    for (size_t i = 0; i < 5; ++i) {
        const std::string c = PositionsVoeuGep(langues, 5 * i + 1, 5 * i + 5);
        if (c.empty()) break;
        l.Langues[i].Affecter(c);
    }
    if (!LignesOrientation || !AjouterLigneOrientation(l)) {
        EcarterGep(kGenreVoeuxGep, TraduireCle("GepRaisonVoeuRefuse"));
        return false;
    }
    CompterGep(kGenreVoeuxGep, &BilanImportGep::Compte::Trouves);
    return false;
}

// The places of one absence read: false when a sequence has none.
bool PlacesAbsenceGep(const AbsenceGepLue& a, uint32_t& debut, uint32_t& fin) {
    uint32_t jourDebut = 0, jourFin = 0;
    if (!EssayerConvertirDateEnPlace(a.DateDebut, jourDebut)) return false;
    const int32_t pd = PremierePlaceSequence(a.SequenceDebut);
    if (pd < 0) return false;
    debut = jourDebut + uint32_t(pd);
    if (!a.Absence) {
        fin = debut;
        return true;
    }
    if (!EssayerConvertirDateEnPlace(a.DateFin, jourFin)) return false;
    const int32_t pf = DernierePlaceSequence(a.SequenceFin);
    if (pf < 0) return false;
    fin = jourFin + uint32_t(pf);
    return fin >= debut;
}

} // namespace

const std::vector<AbsenceGepLue>& AbsencesGepLues() { return gScolariteGep.Absences; }

void OublierScolariteGep() { gScolariteGep = EtatScolariteGep(); }

int32_t MinutesRetardGep(const std::string& texte, double heureDebut) {
    std::string t = texte;
    size_t p = t.find('H');
    if (p == std::string::npos) p = t.find('h');
    if (p != std::string::npos) t[p] = ':';
    if (t.find(':') == std::string::npos) return -1;
    double arrivee = 0;
    if (!HeureGep(t, arrivee)) return -1;
    const int32_t m = MinutesDuJour(arrivee) - MinutesDuJour(heureDebut);
    return m < 0 || m > 720 ? 0 : m;
}

uint32_t CompterAbsencesRemplaceesGep() { return AbsencesNombre() + RetardsNombre(); }

uint32_t GepRemplacerAbsences() {
    if (UniteSequencesAbsence().Compter() == 0) SequencesAbsenceCreerParDefaut();
    if (MotifsAbsenceNombre() == 0) MotifsAbsenceCreerParDefaut();
    if (MotifsRetardNombre() == 0) MotifsRetardCreerParDefaut();
    EtatImportGep& etat = EtatGep();
    // what the folder gives, on its places; an absence of the base equal to one of them stays as
    // it is (the same folder imported again rewrites nothing), every other one goes
    struct Voulue {
        const AbsenceGepLue* Lue;
        uint32_t Debut, Fin;
        bool Trouvee;
    };
    struct Voulues {
        std::vector<Voulue> Liste;
    } voulues;
    for (const AbsenceGepLue& a : gScolariteGep.Absences) {
        uint32_t debut = 0, fin = 0;
        if (PlacesAbsenceGep(a, debut, fin)) {
            voulues.Liste.push_back({&a, debut, fin, false});
            continue;
        }
        ++etat.Bilan.Comptes[kGenreAbsencesGep].Ecartes;
        etat.Bilan.Details.push_back({FormaterTexte(TraduireCle("GepRaisonAbsenceSansPlace_SS"),
                                                    {a.SequenceDebut, a.Absence ? a.SequenceFin : a.SequenceDebut}),
                                      a.Source});
    }
    AbsencesParcourir(
        [](void* d) {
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
        ++etat.Bilan.Comptes[kGenreAbsencesGep].Ecartes;
        etat.Bilan.Details.push_back(
            {FormaterTexte(TraduireCle("GepRaisonAbsenceRefusee_SS"), {a.SequenceDebut, a.Absence ? a.SequenceFin : a.SequenceDebut}), a.Source});
    }
    return placees;
}

void InitialiserGepScolarite() {
    // before the absences' files: the sequences of the old database are read again from F_NOMA
    EtapesGep().ViderSequencesGep = [] {
        std::vector<std::string> codes;
        ChercherDansUnite(UniteSequencesAbsence(), [&] {
            codes.push_back(SequenceAbsenceCourante().Code.Texte());
            return false;
        });
        for (const std::string& c : codes)
            if (SequencesAbsenceTrouverParCode(c)) SupprimerSequenceAbsence();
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
}

void FinaliserGepScolarite() {
    for (const char* nom : {"GepLirePremierJour", "GepLireJoursFeries", "GepLireSequences", "GepLireAbsences", "GepLireVoeux"})
        EnregistrerLecteurGep(nom, nullptr);
    gScolariteGep = EtatScolariteGep();
    EtapesGep().ViderSequencesGep = [] {};
}

} // namespace tvl
