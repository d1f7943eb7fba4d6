#include "timetable/ImportVyx.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "foundation/Calendrier.h"
#include "foundation/QzFile.h"
#include "objectdb/Traduction.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "tables/ElementsImport.h"
#include "tables/FichierBasePourTables.h"
#include "tables/LectureDBase.h"
#include "tables/emploidutemps/TvlSequencesGrille.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/LibellesHeures.h"

namespace tvl {

namespace {

EtatImportVyx EtatImportVyxCourant;

constexpr const char* kFichierConstantesVyx = "VYX_CONSTANTE.DBF";

// DateDebutImport from the file's last write, or IMPDATE when the file has it and it is set.
void DateExportVyx(const FichierDBase& f) {
    EtatImportVyx& e = EtatImportVyxCourant;
    e.DateDebutImport = TFile::DateModification(f.Nom());
    if (f.ChampExiste("IMPDATE")) {
        const double d = f.LireDate("IMPDATE");
        if (d != 0) e.DateDebutImport = d;
    }
}

// VERPROD = "DRUMELIN" and a version from 5.5 on.
bool EstPlanning55(const FichierDBase& f) {
    if (!f.ChampExiste("VERPROD") || !f.ChampExiste("VERVERS")) return false;
    const std::string produit = f.LireChaine("VERPROD");
    const double version = f.LireNombre("VERVERS");
    const double revision = f.ChampExiste("VERREAL") ? f.LireNombre("VERREAL") : 0;
    return produit == "DRUMELIN" && (version > 5 || (version == 5 && revision >= 5));
}

// A number past 32 bits is a conversion error, not a value cut at random.
int32_t EntierVyx(const FichierDBase& f, const char* champ) {
    return f.LireEntier(champ, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

// A day has no more places than minutes: beyond, the label arrays would be sized by the file.
constexpr int32_t kPlacesParJourMaxVyx = 1440;

void LireGrilleVyx(const FichierDBase& f) {
    GrilleImportVyx& g = EtatImportVyxCourant.Grille;
    const GrilleLibelles base = FichierBaseTables.GrilleHeures();
    g = GrilleImportVyx{};
    g.SemainesA = base.SemainesA;
    static const char* const kJours[7] = {"LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI", "SAMEDI", "DIMANCHE"};
    for (size_t j = 0; j < 7; ++j) {
        g.JoursOuvres[j] = EntierVyx(f, kJours[j]) != 0 ? 1 : 0;
        g.NombreJoursOuvres += g.JoursOuvres[j];
    }
    g.PremierePlaceApresMidi = EntierVyx(f, "FINPENSION");
    g.PlacesParJour = f.LireEntier("PLACEPARJ", 0, kPlacesParJourMaxVyx);
    g.PlacesParHeure = EntierVyx(f, "PLACEPARH");
    // An afternoon starting after the day's last place would have no place.
    if (g.PremierePlaceApresMidi == g.PlacesParJour) --g.PremierePlaceApresMidi;
    g.DureeSequence = f.ChampExiste("DUREESEQ") ? EntierVyx(f, "DUREESEQ") : 60;
    // A damaged file's zero must not divide.
    g.MinutesParPlace = g.PlacesParHeure > 0 ? g.DureeSequence / g.PlacesParHeure : 0;
    g.PlacesParSemaine = 7 * g.PlacesParJour;
    g.PlacesAfficheesParSemaine = g.NombreJoursOuvres * g.PlacesParJour;
    g.HeuresParJour = g.PlacesParHeure > 0 ? g.PlacesParJour / g.PlacesParHeure : 0;
    const size_t entrees = g.PlacesParJour >= 0 ? size_t(g.PlacesParJour) + 1 : 1;
    g.Debut.assign(entrees, {});
    g.Fin.assign(entrees, {});
}

} // namespace

bool EstImportPlanning(uint8_t typeImport) {
    return typeImport == kImportConstruirePlanning || typeImport == kImportDonneesPlanning ||
           typeImport == kImportAutomatiquePlanning;
}

bool EstConstructionBase(uint8_t typeImport) {
    return typeImport == kImportConstruireVyx || typeImport == kImportConstruirePlanning;
}

EtatImportVyx& ImportVyx() { return EtatImportVyxCourant; }

void ReinitialiserImportVyx() { EtatImportVyxCourant = EtatImportVyx{}; }

void InitialiserImportVyx() { DefinirModeErreurDBase(ModeErreurDBase::Montrer); }
void FinaliserImportVyx() { DefinirModeErreurDBase(ModeErreurDBase::Taire); }

bool LireVersionVyx(const FichierDBase& f) {
    EtatImportVyx& e = EtatImportVyxCourant;
    e.VersionVyx13 = e.VersionVyx14 = false;
    e.DateDebutImport = FichierBaseTables.LireCalendrier().PremierJour;
    std::string produit;
    if (f.ChampExiste("VERPROD")) produit = f.LireChaine("VERPROD");
    if (f.ChampExiste("VERVERS")) {
        const double version = f.LireNombre("VERVERS");
        e.VersionVyx13 = produit == "VYX" && version >= 13;
        e.VersionVyx14 = produit == "VYX" && version >= 14;
    }
    if (e.VersionVyx13) DateExportVyx(f);
    e.DateDebutImport = std::floor(e.DateDebutImport);
    return false;
}

bool LireVersionPlanning(const FichierDBase& f) {
    EtatImportVyx& e = EtatImportVyxCourant;
    e.VersionVyx13 = e.VersionVyx14 = false;
    e.DateDebutImport = FichierBaseTables.LireCalendrier().PremierJour;
    if (f.ChampExiste("VERPROD") && f.ChampExiste("VERVERS") && EstPlanning55(f)) DateExportVyx(f);
    e.DateDebutImport = std::floor(e.DateDebutImport);
    return false;
}

void LireVersionProduit(bool vyx) {
    EtatImportVyxCourant.VersionVyx13 = false;
    CreerTablesImport();
    // Files are read as components of groups only.
    const std::string groupe = TraduireCle("ImportVyxGroupeConstantes");
    AjouterElementImport(false, groupe, "", nullptr, kSectionConstruction, nullptr);
    AjouterElementImport(true, kFichierConstantesVyx, "", nullptr, kSectionConstruction,
                         vyx ? TLecteurImport(LireVersionVyx) : TLecteurImport(LireVersionPlanning));
    AjouterLienImport(true, groupe, kFichierConstantesVyx, kSectionConstruction);
    LireFichiersImport();
    LibererTableImport(TableElementsImport);
    LibererTableImport(TableLiensImport);
}

bool LireConstantesVyx(const FichierDBase& f) {
    EtatImportVyx& e = EtatImportVyxCourant;
    // A value that does not convert stops the reading half way: nothing of it counts then.
    e.ConstantesLues = false;
    const bool planning = EstImportPlanning(e.TypeImport);
    // 1. The absence grid's per-week cells would hold the courses' old places.
    if (e.DonneesAImporter & kDonneesEmploiDuTemps) GrilleAbsenceLibererCellules(GrilleEcranAbsences());
    // 2. The version, and the planning product's 5.5; the import-from date stays the one the
    // version's first reading gave, or the one the user chose since in the chooser.
    const double debutImport = e.DateDebutImport;
    if (planning) LireVersionPlanning(f);
    else LireVersionVyx(f);
    e.DateDebutImport = debutImport;
    const bool planning55 = EstPlanning55(f);
    // 3 and 4. The grid and its label arrays.
    LireGrilleVyx(f);
    const CalendrierBase calendrier = FichierBaseTables.LireCalendrier();
    double premierJour = calendrier.PremierJour, dernierJour = calendrier.DernierJour;
    e.DecalageSemaines = 0;
    e.PremiereSemaineLue = 1;
    e.DerniereSemaineLue = 52;
    if (EstConstructionBase(e.TypeImport)) {
        // 5. A build takes the product's year: every open day worked, its weeks starting on the
        // first date's weekday, so that the grid origin is that date.
        GrilleImportVyx& g = e.Grille;
        for (size_t j = 0; j < 7; ++j) g.DemiJournees[2 * j] = g.DemiJournees[2 * j + 1] = g.JoursOuvres[j];
        g.PremierJour = f.LireDate("PREMDATE");
        g.PremierJourSemaine = JourDeLaSemaine(g.PremierJour);
        g.DernierJour = f.LireDate("DERDATE");
        e.DebutProduit = g.PremierJour;
        e.FinProduit = g.DernierJour;
        e.OrigineGrille = std::floor(g.PremierJour);
        premierJour = g.PremierJour;
        dernierJour = g.DernierJour;
    } else {
        // 6 and 7. The week shift between the product's start and the base's grid origin.
        GrilleAbsenceAllouerCellules(GrilleEcranAbsences(), TMethodesDomaine::NombreSemaines(SemainesGrilleAbsence()));
        e.OrigineGrille = OrigineGrille();
        e.DebutProduit = f.LireDate("PREMDATE");
        e.FinProduit = f.LireDate("DERDATE");
        const int32_t jours = int32_t(std::trunc(e.DebutProduit) - std::trunc(e.OrigineGrille));
        e.DecalageSemaines = static_cast<int8_t>(jours / 7);
        if (jours != 0) {
            if (e.OrigineGrille < e.DebutProduit) {
                e.PremiereSemaineLue = jours / 7 + 1;
                e.DerniereSemaineLue = 52;
            } else {
                const int32_t d = std::abs(int32_t(e.DecalageSemaines));
                if (d < 52) e.DerniereSemaineLue = 52 - d;
                else e.PremiereSemaineLue = e.DerniereSemaineLue = 0;
            }
        }
    }
    // 8. The import's first day.
    e.DateDebutImport = std::floor(e.DateDebutImport);
    const bool versionDatee = e.VersionVyx13 || planning55;
    if (!versionDatee || (e.TypeImport == kImportConstruireVyx && e.VersionVyx13) ||
        (e.TypeImport == kImportConstruirePlanning && planning55) || e.DateDebutImport < premierJour ||
        e.DateDebutImport > dernierJour)
        e.DateDebutImport = std::floor(premierJour);
    // 9. The weeks imported: from that day to the year's end, at most the origin's 52 weeks.
    const double fin = std::min(dernierJour, e.OrigineGrille + 364);
    e.SemainesImport = TMethodesDomaine::DomaineEntreDates(e.DateDebutImport, fin, e.OrigineGrille);
    if (!e.SemainesImport.EstVide()) {
        const int32_t premiere = std::min(52, TMethodesCalendrier::NumeroSemaine(false, e.DateDebutImport, e.OrigineGrille));
        const int32_t derniere = std::min(52, TMethodesCalendrier::NumeroSemaine(false, fin, e.OrigineGrille));
        if (premiere > 0) {
            e.SemainesImport.Vider();
            for (int32_t w = premiere; w <= derniere; ++w) e.SemainesImport.Ajouter(w);
        }
    }
    e.ConstantesLues = true;
    return false;
}

bool DansFenetreAnneeVyx() {
    const EtatImportVyx& e = EtatImportVyxCourant;
    if (!e.ConstantesLues) return false;
    if (EstConstructionBase(e.TypeImport)) return true;
    return std::abs(e.OrigineGrille - e.DebutProduit) <= 360;
}

TypeDomaineHebdomadaire LireSemainesVyx(const FichierDBase& f, const std::string& prefixe) {
    const EtatImportVyx& e = EtatImportVyxCourant;
    TypeDomaineHebdomadaire s{};
    if (e.PremiereSemaineLue < 1) return s;
    for (int32_t i = e.PremiereSemaineLue; i <= e.DerniereSemaineLue; ++i) {
        const std::string champ = prefixe + std::to_string(i - e.DecalageSemaines);
        // Only a column the file has: a shifted number past D_52 is no week of the product.
        if (f.ChampExiste(champ) && f.LireNombre(champ) == 1) s.Ajouter(i);
    }
    return s;
}

} // namespace tvl
