#include "timetable/PiloteImportVyx.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "basefile/BlocsParametres.h"
#include "basefile/EnteteBase.h"
#include "basefile/FamillesTables.h"
#include "basefile/ReglagesEntete.h"
#include "controls/AdministrationPourEcrans.h"
#include "foundation/ChaineRessource.h"
#include "foundation/DateHeure.h"
#include "homework/CorrespondanceCahierTexte.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetBases.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/ChangementHorsEnregistrements.h"
#include "tables/ElementsImport.h"
#include "tables/ShortString.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/viescolaire/TablesDatees.h"
#include "tables/TvlInformationBase.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/MaintenanceCours.h"
#include "lessons/TvlGrille.h"
#include "tables/emploidutemps/TvlSequencesGrille.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/temps/DureesPlaces.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "timetable/CorrespondancesImportVyx.h"
#include "timetable/CoursImportVyx.h"
#include "timetable/ImportVyx.h"
#include "timetable/StructureImportVyx.h"
#include "tables/EtatBase.h"

namespace tvl {

std::function<bool(const char* etape)> PanneImportVyx;

namespace {

// The settings word of the first weekday in the header, and the grid's extra word of the sequence
// length.
constexpr size_t kMotPremierJourSemainePilote = 20;
constexpr size_t kSupplementaireDureeSequencePilote = 6;

// A step that failed: the import is abandoned and the base put back.
struct EchecEtapeImportVyx {};

std::string NomJourPilote(int32_t indice) {
    // the settings name Sunday first
    return Reglages().NomsLongsJours[(indice + 1) % 7];
}

// What an abandoned import puts back outside the records: the header's slot (grid block and labels,
// open days and half-days, the year's dates), the first weekday, the grid's extra words and the
// origin, the imported-timetable flag and whether the grids name the hour sequences. The records
// come back through the store's snapshot.
struct EtatSauveImportVyx {
    ParametresBase Parametres;
    uint16_t PremierJourSemaine = 0;
    std::array<uint16_t, 12> Supplementaires{};
    double Origine = 0;
    bool EmploiDuTempsImporte = false;
    bool AffichageSequences = false;
};

EtatSauveImportVyx SauverAvantImport() {
    EtatSauveImportVyx s;
    s.Parametres = ParametresBaseCourante();
    s.PremierJourSemaine = Entete.Reglages[kMotPremierJourSemainePilote];
    s.Supplementaires = Entete.Supplementaires;
    s.Origine = OrigineGrille();
    s.EmploiDuTempsImporte = AdministrationDonnees.GrilleHoraireFigee();
    s.AffichageSequences = AffichageSequencesGrille;
    return s;
}

void RestaurerAvantImport(const EtatSauveImportVyx& s) {
    // the whole slot, whichever step wrote to it
    ChangerHorsEnregistrements(0, [&s] {
        ParametresBaseCourante() = s.Parametres;
        Entete.Reglages[kMotPremierJourSemainePilote] = s.PremierJourSemaine;
        Entete.Supplementaires = s.Supplementaires;
    });
    // what counts in places reads the grid's step again
    SuivreGrilleHoraireEntete();
    FixerOrigineGrille(s.Origine);
    AdministrationDonnees.FixerGrilleHoraireFigee(s.EmploiDuTempsImporte);
    AffichageSequencesGrille = s.AffichageSequences;
    ReinitialiserEtatVieScolaire();
    SelectionsAbsencesRemplirCreneaux();
}

int32_t EnMinutesPilote(double heure) { return int32_t(std::lround((heure - std::floor(heure)) * 1440.0)); }

// The constants file gave a grid the base can take.
bool GrilleVyxLue(const EtatImportVyx& imp) {
    const GrilleImportVyx& g = imp.Grille;
    return imp.ConstantesLues && g.PlacesParJour > 0 && g.PlacesParHeure > 0 && g.MinutesParPlace > 0 &&
           g.Debut.size() == size_t(g.PlacesParJour) + 1 && g.Fin.size() == g.Debut.size();
}

LibellePlace LibellePlaceVyx(const LibelleHeureVyx& l) {
    LibellePlace e{};
    const size_t n = std::min<size_t>(l.Texte.size(), 5);
    e[0] = uint8_t(n);
    std::memcpy(&e[1], l.Texte.data(), n);
    EcrireDouble(l.Heure, &e[8]);
    e[16] = l.Ecran ? 1 : 0;
    e[17] = l.Impression ? 1 : 0;
    return e;
}

// The product's grid becomes the base's: its block (step, places, days shown, afternoon, A weeks),
// its open days, its sequence length and the labels of its slots; a file without labels leaves the
// base's day start, its labels built again for the new number of places.
void EcrireGrilleVyx(const GrilleImportVyx& g) {
    bool libelles = false;
    for (const LibelleHeureVyx& l : g.Debut) libelles = libelles || !l.Texte.empty();
    const std::vector<LibellePlace> anciens = ParametresBaseCourante().LibellesDebut;
    const double debut = anciens.empty() ? 0 : HeureLibelle(anciens[0]);
    const bool ecrit = ChangerHorsEnregistrements(0, [&] {
        ParametresBase& p = ParametresBaseCourante();
        p.Grille.Valeurs = {g.MinutesParPlace, g.PlacesParHeure,   g.HeuresParJour,    g.PlacesParJour,
                            g.NombreJoursOuvres, g.PlacesAfficheesParSemaine, g.PlacesParSemaine, g.PremierePlaceApresMidi};
        p.Grille.SemainesA = g.SemainesA;
        p.JoursOuvres = g.JoursOuvres;
        Entete.Supplementaires[kSupplementaireDureeSequencePilote] = uint16_t(g.DureeSequence);
        if (libelles) {
            p.LibellesDebut.clear();
            p.LibellesFin.clear();
            for (const LibelleHeureVyx& l : g.Debut) p.LibellesDebut.push_back(LibellePlaceVyx(l));
            for (const LibelleHeureVyx& l : g.Fin) p.LibellesFin.push_back(LibellePlaceVyx(l));
        }
    });
    if (!ecrit) throw EchecEtapeImportVyx{};
    SuivreGrilleHoraireEntete();
    ChangerHorsEnregistrements(0, [&] {
        if (libelles) CompleterLibellesHeures();
        else RedimensionnerEtConstruireLibellesHeures(int32_t(anciens.size()) - 1, debut);
    });
}

std::string TexteJoursFermes(const std::array<bool, 7>& jours, int32_t& nombre) {
    std::string t;
    nombre = 0;
    for (int32_t j = 0; j < 7; ++j) {
        if (!jours[size_t(j)]) continue;
        t += nombre == 0 ? TraduireCle("TvlVyxLe") + " " + NomJourPilote(j) : ", " + NomJourPilote(j);
        ++nombre;
    }
    return t;
}

} // namespace

int32_t EcartSemainesVyx(double premiereDateProduit, double origine) {
    if (premiereDateProduit <= 0) return 0;
    return std::abs(NumeroJour(premiereDateProduit) - NumeroJour(origine)) / 7;
}

VerdictCalendrierVyx VerifierCalendrierVyx(const CalendrierCompareVyx& c, bool automatique,
                                           const std::function<bool(const std::string&)>& question,
                                           const std::function<void(const std::string&)>& information) {
    VerdictCalendrierVyx v;
    const int32_t ecart = EcartSemainesVyx(c.PremiereDateProduit, c.OrigineBase);
    const auto abandonner = [&](uint16_t bit) {
        v.Annule = true;
        if (automatique) v.Problemes |= bit;
    };
    if (ecart > 51) {
        abandonner(kProblemeAnneeDifferente);
        if (!automatique) information(TraduireCle("TvlVyxMessageImportAnneeDifferente"));
    }
    if (!v.Annule && c.PremierJourSemaineProduit != 0 && c.PremierJourSemaineProduit != c.PremierJourSemaineBase && ecart == 0) {
        if (automatique) abandonner(kProblemePremierJourSemaine);
        else if (!question(FormaterChaine(TraduireCle("TvlVyxAnnulPremierJourSemaineDifferent"), {c.Planning ? "DRUMELIN" : "VYX"}) +
                           " " + TraduireCle("TvlVyxConfirmezVousLImportation")))
            v.Annule = true;
    }
    if (!v.Annule && ecart != 0) {
        if (automatique) abandonner(kProblemePremierLundi);
        else if (!question(TraduireCle("TvlVyxLaPremiereDateVyx") + " " + DateEnTexteCourt(c.PremiereDateProduit) + ") " +
                           TraduireCle("TvlVyxLaPremiereDateTavelin") + DateEnTexteCourt(c.OrigineBase) + ").\r\n" +
                           TraduireCle("TvlVyxConfirmezVousLImportation")))
            v.Annule = true;
    }
    if (!v.Annule) {
        for (size_t j = 0; j < 7; ++j) v.JoursFermes[j] = c.JoursOuvresBase[j] != 0 && c.JoursOuvresProduit[j] == 0;
        int32_t nombre = 0;
        const std::string liste = TexteJoursFermes(v.JoursFermes, nombre);
        if (nombre > 0) {
            if (automatique) abandonner(kProblemeJoursOuvres);
            else if (!question(liste + " " + TraduireCle(nombre == 1 ? "TvlVYXNouveauJourOuvre" : "TvlVYXNouveauJoursOuvres")))
                v.Annule = true;
        }
    }
    if (automatique) {
        if (!v.Annule && c.LibelleDebutChange) abandonner(kProblemeLibellesHeure);
        // told even after an earlier abandon
        if (c.PlacesParJourChange) abandonner(kProblemeParametresGrille);
    }
    if (v.Annule) v.JoursFermes = {};
    return v;
}

bool ImportVyxSeraRefuse(const CalendrierCompareVyx& c, bool automatique) {
    const int32_t ecart = EcartSemainesVyx(c.PremiereDateProduit, c.OrigineBase);
    if (ecart >= 52) return true;
    if (!automatique) return false;
    return ecart != 0 || (c.PremierJourSemaineProduit != 0 && c.PremierJourSemaineProduit != c.PremierJourSemaineBase) ||
           c.PlacesParJourChange;
}

EtapesImportVyx EtapesImportVyxParDefaut() {
    EtapesImportVyx e;
    e.LireFichiers = [] {
        ProfesseursImportes() = false;
        // a file refused whole was told to the user and leaves the staging as good as empty: the
        // calendar checks would compare the base with a grid that was never read
        return LireFichiersImport();
    };
    // the correspondences (their forms), the teachers and the pupils
    e.Correspondances = CorrespondancesImportVyx;
    e.AbsencesProfesseurs = [] {
        ImporterAbsencesProfesseursVyx();
        return true;
    };
    // the staged courses built, once the old ones gave up the weeks the import covers (the driver's
    // own step, before the correspondences)
    e.Cours = [](bool& annule) {
        LierGroupesClassesVyx();
        CreerCoursImportes(annule);
        return true;
    };
    e.RecalculerServices = [] {
        RecalculerVolumesServices();
        return true;
    };
    e.Professeurs = ProfesseursImportVyx;
    e.Eleves = ElevesImportVyx;
    e.RattacherCahiers = nullptr; // the re-attachment dialog over the entries the courses left
    return e;
}

EtapesImportVyx& EtapesImportVyxCourantes() {
    static EtapesImportVyx e = EtapesImportVyxParDefaut();
    return e;
}

uint16_t MotProblemesImportVyx() { return AdministrationDonnees.MotProblemesImport(); }

bool ModifierMotProblemesImport(uint16_t mot) {
    return mot == AdministrationDonnees.MotProblemesImport() || AdministrationDonnees.ModifierMotProblemesImport(mot);
}

namespace {

bool EstAutomatiquePilote(uint8_t type) { return type == kImportAutomatiqueVyx || type == kImportAutomatiquePlanning; }

// The product's grid written into the base once the calendar checks hold, before anything is built
// on it: the courses and teacher absences the import brings are placed on it. When the step or the
// places of a day changed, every dated table follows through the one list of them (the courses and
// teacher absences already there too, and the copy of the old courses that the notebook's
// re-attachment reads); a failed run abandons the import.
void AppliquerGrilleVyx(const EtatSauveImportVyx& sauve, AnciensCoursCahiers& anciens) {
    const EtatImportVyx& imp = ImportVyx();
    if (!GrilleVyxLue(imp)) return;
    const GrilleImportVyx& g = imp.Grille;
    const int32_t anciennesMinutes = sauve.Parametres.Grille.Valeurs[0], anciennesPlaces = sauve.Parametres.Grille.Valeurs[3];
    EcrireGrilleVyx(g);
    if (g.MinutesParPlace == anciennesMinutes && g.PlacesParJour == anciennesPlaces) return;
    RecalerAnciensCours(anciens, anciennesMinutes, anciennesPlaces);
    if (!TablesDateesConvertirGrille(anciennesMinutes, anciennesPlaces)) throw EchecEtapeImportVyx{};
    SelectionsAbsencesRemplirCreneaux();
}

// The half-days not worked on which a course of the new timetable now lies become worked; told to
// the user when interactive, saved in every case.
void OuvrirDemiJourneesDesCours(bool automatique) {
    CalendrierBase cal = LireCalendrier();
    std::string liste;
    int32_t nombre = 0;
    for (int32_t jour = 0; jour < NombreJoursOuvres(); ++jour) {
        const int32_t indice = TrouverJourDuNiemeJourOuvre(jour);
        if (indice < 0 || indice > 6) continue;
        for (int32_t demi = 0; demi < 2; ++demi) {
            uint8_t& ouverte = cal.DemiJournees[size_t(2 * indice + demi)];
            bool avecCahier = false;
            if (ouverte || !ChercherCoursSurDemiJournee(jour, demi, avecCahier)) continue;
            ouverte = 1;
            liste += "\r\n" + NomJourPilote(indice) + " " + TraduireCle(demi == 0 ? "TvlVyxDemiJourneeMatin" : "TvlVyxDemiJourneeApresMidi");
            ++nombre;
        }
    }
    if (nombre == 0) return;
    if (!automatique)
        ControlesDonnees.AfficherMessage(TraduireCle(nombre < 2 ? "TvlVyxImportSurLaDJNonOuvrees" : "TvlVyxImportSurDJNonOuvrees") + " " +
                                             liste + "\r\n" +
                                             TraduireCle(nombre < 2 ? "TvlVyxConsidereeOuvree" : "TvlVyxConsidereesOuvrees"),
                                         {});
    EcrireCalendrier(cal);
}

// The first slot starts at another time: what the other units keep in places follows the day's
// start, by the whole places between the two times.
void SuivreDebutJourneeVyx(const EtatSauveImportVyx& sauve) {
    const std::vector<LibellePlace>& anciens = sauve.Parametres.LibellesDebut;
    const GrilleLibelles g = GrilleCourante();
    if (anciens.empty() || !g.Debut || g.Debut->empty() || TexteLibelle(anciens[0]).empty()) return;
    const double ancien = HeureLibelle(anciens[0]), nouveau = HeureLibelle((*g.Debut)[0]);
    const int32_t minutes = GrilleHoraireBase.MinutesParPlace;
    if (minutes <= 0 || EnMinutesPilote(ancien) == EnMinutesPilote(nouveau)) return;
    const int32_t decalage = (EnMinutesPilote(ancien) - EnMinutesPilote(nouveau)) / minutes;
    bool fait = true;
    TablesDateesDecalerDebutJournee(decalage, nouveau, false, &fait);
    if (!fait) throw EchecEtapeImportVyx{};
    SelectionsAbsencesRemplirCreneaux();
}

// Unattended, nobody answers a box, and one shown would hold the base's lock until someone does:
// the run's information messages (the dated tables' notices among them) are left out; what went
// wrong is in the problem word. The reading's own errors are told as the reader tells them.
struct SilenceImportAutomatiqueVyx {
    explicit SilenceImportAutomatiqueVyx(bool automatique) : Actif(automatique) {
        if (Actif) ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
    }
    ~SilenceImportAutomatiqueVyx() {
        if (Actif) ControlesDonnees.AfficherMessage = std::move(Avant);
    }
    SilenceImportAutomatiqueVyx(const SilenceImportAutomatiqueVyx&) = delete;
    SilenceImportAutomatiqueVyx& operator=(const SilenceImportAutomatiqueVyx&) = delete;
    bool Actif;
    std::function<void(const std::string&, const std::string&)> Avant = ControlesDonnees.AfficherMessage;
};

// One step: not done abandons, an error or the test seam's failure throws.
bool FairePilote(const char* nom, const std::function<bool()>& etape) {
    const bool fait = etape && etape();
    if (PanneImportVyx && PanneImportVyx(nom)) throw EchecEtapeImportVyx{};
    return fait;
}

// The calendar checks, correspondences, absences, courses and re-attachment; True in `annule` when
// the import is abandoned.
void ImporterEmploiDuTempsVyx(const EtatSauveImportVyx& sauve, bool& annule, uint16_t& problemes) {
    EtatImportVyx& imp = ImportVyx();
    EtapesImportVyx& etapes = EtapesImportVyxCourantes();
    const bool automatique = EstAutomatiquePilote(imp.TypeImport);
    const GrilleImportVyx& g = imp.Grille;
    const SilenceImportAutomatiqueVyx silence(automatique);

    CalendrierCompareVyx c;
    c.PremiereDateProduit = imp.DebutProduit;
    c.OrigineBase = sauve.Origine;
    c.PremierJourSemaineProduit = g.PremierJourSemaine;
    c.PremierJourSemaineBase = PremierJourSemaineGrille();
    c.JoursOuvresBase = sauve.Parametres.JoursOuvres;
    c.JoursOuvresProduit = g.JoursOuvres;
    c.Planning = EstImportPlanning(imp.TypeImport);
    if (!g.Debut.empty() && !sauve.Parametres.LibellesDebut.empty())
        c.LibelleDebutChange = g.Debut[0].Texte != TexteLibelle(sauve.Parametres.LibellesDebut[0]);
    c.PlacesParJourChange = g.PlacesParJour != 0 && g.PlacesParJour != sauve.Parametres.Grille.Valeurs[3];

    const VerdictCalendrierVyx v = VerifierCalendrierVyx(
        c, automatique, [](const std::string& t) { return ControlesDonnees.DemanderConfirmation(t); },
        [](const std::string& t) { ControlesDonnees.AfficherMessage(t, {}); });
    problemes |= v.Problemes;
    annule = v.Annule;
    if (PanneImportVyx && PanneImportVyx("calendrier")) throw EchecEtapeImportVyx{};
    if (annule) return;
    bool jourFerme = false;
    for (bool f : v.JoursFermes) jourFerme = jourFerme || f;
    if (jourFerme) {
        CalendrierBase cal = LireCalendrier();
        for (size_t j = 0; j < 7; ++j)
            if (v.JoursFermes[j]) cal.DemiJournees[2 * j] = cal.DemiJournees[2 * j + 1] = 0;
        EcrireCalendrier(cal);
    }
    // the old courses as they stand, for the notebook's re-attachment, before the grid moves them
    AnciensCoursCahiers anciens = CopierAnciensCours();
    AppliquerGrilleVyx(sauve, anciens);
    // the courses there lose what the new timetable brings from its first day on
    CoursApresChangementEmploiDuTemps(imp.TypeImport == kImportDonneesVyx || imp.TypeImport == kImportAutomatiqueVyx, imp.VersionVyx13,
                                      imp.SemainesImport, imp.DateDebutImport);

    bool formeAnnulee = false;
    if (!FairePilote("correspondances", [&] { return etapes.Correspondances(automatique, formeAnnulee); }) || formeAnnulee) {
        if (automatique) problemes |= kProblemeCorrespondance;
        annule = true;
        return;
    }
    const bool absences = (imp.DonneesAImporter & kDonneesAbsencesProfesseurs) != 0;
    if (absences && imp.VersionVyx13 && !FairePilote("absences", etapes.AbsencesProfesseurs)) {
        annule = true;
        return;
    }
    bool coursAnnules = false;
    if (!FairePilote("cours", [&] { return etapes.Cours(coursAnnules); }) || coursAnnules) {
        annule = true;
        return;
    }
    if (absences && !imp.VersionVyx13 && !FairePilote("absences", etapes.AbsencesProfesseurs)) {
        annule = true;
        return;
    }
    // the entries the new courses left outside their weeks; an unattended run cannot ask where
    const std::vector<uint32_t> cahiers = CahiersDeTexteARattacher();
    if (automatique && !cahiers.empty()) {
        problemes |= kProblemeCahierDeTextes;
        annule = true;
        return;
    }
    const auto rattacher = [&] {
        return etapes.RattacherCahiers ? etapes.RattacherCahiers() : AssocierCahiersDeTexteAuxNouveauxCours(cahiers, anciens);
    };
    if (!FairePilote("cahiers", rattacher)) {
        annule = true;
        return;
    }
    // The import holds: the school life's dates and filters start again, the half-days the courses
    // use are worked, and what lies in places follows a new start of the day.
    ReinitialiserEtatVieScolaire();
    OuvrirDemiJourneesDesCours(automatique);
    SuivreDebutJourneeVyx(sauve);
    if (!FairePilote("services", etapes.RecalculerServices)) {
        annule = true;
        return;
    }
    // The product's first weekday adopted: the year starts on the product's first date, the origin
    // moves, and every dated table follows through the one list of them.
    const int32_t ecart = EcartSemainesVyx(imp.DebutProduit, sauve.Origine);
    if (g.PremierJourSemaine != 0 && g.PremierJourSemaine != c.PremierJourSemaineBase && ecart == 0) {
        const double ancienneOrigine = OrigineGrille(), ancienneFin = LireCalendrier().DernierJour;
        ChangerHorsEnregistrements(0, [&] {
            Entete.Reglages[kMotPremierJourSemainePilote] = uint16_t(g.PremierJourSemaine);
            ParametresBase& p = ParametresBaseCourante();
            if (imp.DebutProduit > 0 && std::floor(imp.DebutProduit) != p.PremierJour) p.PremierJour = std::floor(imp.DebutProduit);
        });
        // a year now longer than its weeks ends on the product's last date, else on its last day
        CalculerDebutSemaineAnnee();
        if (ancienneFin > OrigineGrille() + 363 && imp.FinProduit > 0) ModifierDateFinAnnee(std::floor(imp.FinProduit));
        if (OrigineGrille() != ancienneOrigine) {
            if (!TablesDateesSuivreOrigine(ancienneOrigine, true)) throw EchecEtapeImportVyx{};
            InitialiserDatesVieScolaire(VieScolaire);
        }
        // the public holidays within the year's new dates
        RecadrerJoursFeriesSurAnnee();
    }
}

// The base's history line of the import, written whether it was abandoned or not.
void JournaliserImportVyx(uint8_t type, uint32_t donnees) {
    const double maintenant = Maintenant();
    if (type == kImportAutomatiqueVyx) {
        AjouterInformationBase(2, "7", maintenant);
        return;
    }
    if (type == kImportAutomatiquePlanning) {
        AjouterInformationBase(5, "4", maintenant);
        return;
    }
    const uint8_t genre = type == kImportDonneesPlanning ? 5 : 2;
    const struct {
        uint32_t Bit;
        uint8_t Genre;
        const char* Texte;
    } lignes[] = {
        {kDonneesNouveauxEleves, genre, "3"},     {kDonneesMiseAJourEleves, genre, "2"},
        {kDonneesEmploiDuTemps, genre, "1"},      {kDonneesMiseAJourProfesseurs, 2, "4"},
        {kDonneesProfesseurs, 2, "6"},            {kDonneesAbsencesProfesseurs, 2, "5"},
    };
    for (const auto& l : lignes)
        if (donnees & l.Bit) AjouterInformationBase(l.Genre, l.Texte, maintenant);
}

} // namespace

void ImporterDonneesVyx(bool& annule) {
    annule = false;
    EtatImportVyx& imp = ImportVyx();
    EtapesImportVyx& etapes = EtapesImportVyxCourantes();
    const bool automatique = EstAutomatiquePilote(imp.TypeImport);
    const bool avecCours = (imp.DonneesAImporter & kDonneesEmploiDuTemps) != 0;
    const bool professeurs = (imp.DonneesAImporter & (kDonneesProfesseurs | kDonneesMiseAJourProfesseurs)) != 0;
    const bool eleves = (imp.DonneesAImporter & (kDonneesNouveauxEleves | kDonneesMiseAJourEleves)) != 0;
    uint16_t problemes = 0;
    // The pupils the reader finds under other names are proposed to the user, by the choice flags
    // of this run; an unattended run has nobody to ask and creates no second pupil either.
    ImportVyxPourCorrespondances choixEleves;
    choixEleves.NouveauxEleves = (imp.DonneesAImporter & kDonneesNouveauxEleves) != 0;
    choixEleves.MiseAJourEleves = (imp.DonneesAImporter & kDonneesMiseAJourEleves) != 0;
    const bool proposerEleves = eleves && !automatique && CreerCorrespondancesEleves();
    if (proposerEleves) ImportVyxEnCours = &choixEleves;
    // without courses, the walks of the teachers' and pupils' steps leave every table where it was
    if (!avecCours) SauverPositionsTables();
    {
        // One bracket over the whole run, and the snapshot of every registered table at its start:
        // whatever a step did, an abandon swaps the tables back; the bracket closes on every path.
        TCrochetTable crochet;
        const EtatSauveImportVyx sauve = SauverAvantImport();
        MarquerCrochetBase();
        bool professeursImportes = false;
        try {
            if (avecCours) {
                // the base's timetable now comes from the product; its named hours are read anew
                AdministrationDonnees.FixerGrilleHoraireFigee(true);
                SupprimerSequencesGrille();
            }
            if (!FairePilote("lecture", etapes.LireFichiers)) {
                annule = true;
                // unattended, nobody saw the reader's box: the report says the import failed
                if (automatique) problemes |= kProblemeErreurImport;
            }
            if (!annule && avecCours) ImporterEmploiDuTempsVyx(sauve, annule, problemes);
            else if (!annule && !automatique && professeurs) {
                // without courses only the teachers' correspondences are asked
                bool formeAnnulee = false;
                if (!FairePilote("correspondances", [&] { return etapes.Correspondances(false, formeAnnulee); }) || formeAnnulee)
                    annule = true;
                professeursImportes = !annule;
            }
            if (!annule && professeurs && !professeursImportes && !FairePilote("professeurs", etapes.Professeurs)) annule = true;
            // a cancelled form of the pupils' step ends that step only: what was imported stays
            if (!annule && eleves) FairePilote("eleves", etapes.Eleves);
        } catch (...) {
            annule = true;
            if (automatique) problemes |= kProblemeErreurImport;
        }
        if (annule) {
            RevenirAuCrochetBaseMarque();
            RestaurerAvantImport(sauve);
        } else {
            OublierCrochetBaseMarque();
        }
    }
    if (proposerEleves) {
        ImportVyxEnCours = nullptr;
        LibererCorrespondancesEleves();
        LibererDonneesImportEleves();
    }
    if (automatique && problemes != 0) ModifierMotProblemesImport(uint16_t(MotProblemesImportVyx() | problemes));
    JournaliserImportVyx(imp.TypeImport, imp.DonneesAImporter);
    if (!avecCours) RestaurerPositionsTables();
}

} // namespace tvl
