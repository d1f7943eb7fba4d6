// The rows of the information window, kind by kind, read from the tables with every cursor kept.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "controls/CommunicationPourEcrans.h"
#include "controls/OrientationPourEcrans.h"
#include "foundation/DateHeure.h"
#include "foundation/Domaine.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "schoollife/followup/EcnListeInfosDiverses.h"
#include "tables/Referentiels.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {

// The cut counts bytes, which are characters in the single-byte code page 1252 that TextesEgaux
// compares in. A text of exactly n bytes comes back whole.
std::string Couper(const std::string& t, size_t n) { return t.size() > n ? t.substr(0, n) : t; }

LigneInfosDiverses NouvelleLigne() { return LigneInfosDiverses{}; }

// ---------------------------------------------------------------- kinds 1 and 2

struct EtatCourriers {
    // Carried through the walk's untyped pointer to LigneDuSuivi. Both pointers are borrowed from
    // LignesCourriers and hold only during its call.
    int genre = 0;
    const ObjetInfosDiverses* objet = nullptr;
    std::vector<LigneInfosDiverses>* lignes = nullptr;
};

// Shares the follow-ups between the two kinds by the category of their letter template. For an
// absence the split is complete: 14 to 16 go to one kind, everything else to the other. For a
// lateness, category 5 goes to neither. A meal absence passes for the letters kind only, whatever
// its category.
bool CategoriePasse(int genre, uint8_t fait, int32_t categorie) {
    const bool c14a16 = categorie >= 14 && categorie <= 16;
    switch (fait) {
    case 0: return genre == kInfosCourriersEnvoyes ? !c14a16 : c14a16;
    case 1: return genre == kInfosCourriersEnvoyes ? categorie >= 0 && categorie <= 2 : c14a16;
    case 2: return genre == kInfosCourriersEnvoyes;
    default: return false;
    }
}

// Called by the walks on each follow-up while it is current. It returns false on every path,
// refused or kept, because a true would end the walk early.
bool LigneDuSuivi(void* v) {
    auto& e = *static_cast<EtatCourriers*>(v);
    const Suivi s = SuiviCourant();
    std::string nom;
    int32_t categorie = 0;
    // Without a readable template both values are put back, since the call may have touched them
    // before failing. Category 0 then counts as a letter for all three facts.
    if (s.LettreType == 0 || !CommunicationEcrans.LireLettreType(s.LettreType, nom, categorie)) {
        nom.clear();
        categorie = 0;
    }
    if (!CategoriePasse(e.genre, e.objet->GenreFait, categorie)) return false;
    // A follow-up with no action sent and none received is still waiting and has nothing to list.
    if (s.ActionEnvoi == 0 && s.ActionReception == 0) return false;
    LigneInfosDiverses l = NouvelleLigne();
    l.ActionEnvoi = s.ActionEnvoi;
    // The SMS label is only a fallback for a follow-up that names no letter template. One whose
    // template could not be read keeps an empty text.
    if (s.LettreType != 0) l.TexteA = Couper(nom, 40);
    else if (e.objet->ModePublipostage != 3 && s.SMSType != 0)
        if (const auto sms = LireEnregistrement<SMSType>(s.SMSType)) l.TexteA = Couper(sms->Libelle.Texte(), 40);
    // The key is the day of sending, or the day of reception when nothing was sent: 45000.75 gives
    // 45000, so rows of one day tie and stay in walk order. The maximum with 0 is needed because
    // converting a negative real to an unsigned integer is undefined.
    if (s.DateEnvoi != 0) {
        l.Texte = DateEnTexteCourt(s.DateEnvoi);
        l.Cle = uint32_t(std::max(0.0, std::trunc(s.DateEnvoi)));
    } else l.Cle = uint32_t(std::max(0.0, std::trunc(s.DateReception)));
    if (s.ActionReception != 0) {
        l.ActionReponse = s.ActionReception;
        l.TexteB = DateEnTexteCourt(s.DateReception);
    }
    // Has to be read here, while the walk still stands on this follow-up.
    l.Suivi = NumeroCourant(UniteSuivis());
    e.lignes->push_back(l);
    return false;
}

void LignesCourriers(int genre, const ObjetInfosDiverses& o, std::vector<LigneInfosDiverses>& lignes) {
    // An unknown kind of fact leaves the pointer null, and the window then has no rows.
    TUniteTable* unite = o.GenreFait == 0 ? &UniteAbsences() : o.GenreFait == 1 ? &UniteRetards()
                       : o.GenreFait == 2 ? &UniteAbsencesRepas() : nullptr;
    if (!unite || !UniteSuivis().Table()) return;
    EtatCourriers e{genre, &o, &lignes};
    // the fact current for its follow-ups' walk, which keeps their table's cursor itself
    SurEnregistrement(*unite, o.Fait, [&] {
        // Meal absences are walked for the letters kind only, as CategoriePasse would refuse each
        // of their follow-ups for the other.
        if (o.GenreFait == 0) AbsenceParcourirSuivis(LigneDuSuivi, &e);
        else if (o.GenreFait == 1) RetardParcourirSuivis(LigneDuSuivi, &e);
        else if (genre == kInfosCourriersEnvoyes) AbsenceRepasParcourirSuivis(LigneDuSuivi, &e);
    });
}

// ---------------------------------------------------------------- kind 3

void LigneDetailAbsence(const ObjetInfosDiverses& o, std::vector<LigneInfosDiverses>& lignes) {
    // A lateness or a meal absence has no such detail: no row is added.
    if (o.GenreFait != 0) return;
    // the counts read the current absence
    SurEnregistrement(UniteAbsences(), o.Fait, [&] {
        const Absence a = AbsenceCourante();
        LigneInfosDiverses l = NouvelleLigne();
        l.PlacesCours = int32_t(AbsenceCompterPlacesCoursManquees());
        // The stored end is compared, not a computed one, because the marker kPlaceOuverte is what
        // tells an absence still running. The same marker is the upper bound below, so the
        // half-days are counted without clipping to a period.
        l.Ouverte = a.PlaceFin == kPlaceOuverte;
        l.DemiJourneesBrutes = int32_t(AbsenceCompterDJBrutesEntre(0, kPlaceOuverte));
        l.DemiJourneesCalculees = AbsenceCompterDJCalculees();
        l.DemiJourneesBulletin = AbsenceDJBulletin();
        l.Recevable = a.Recevable != 0;
        l.HorsEtablissement = a.HorsEtablissement != 0;
        l.Sante = a.CauseSante != 0;
        lignes.push_back(l);
    });
}

// ---------------------------------------------------------------- kinds 4 and 5

void LignesDemandes(int genre, const ObjetInfosDiverses& o, std::vector<LigneInfosDiverses>& lignes) {
    // Any kind other than the first stage asks for stage 2, so the caller must pass only these two
    // kinds.
    const DemandesOrientationEcran demandes =
        OrientationEcrans.DemandesOrientation(o.Orientation, genre == kInfosDemandesEtape1 ? 1 : 2);
    // Four rows are written whether or not a request was made, and the keys 1 to 4 keep them in
    // rank through the final sort.
    for (uint32_t i = 1; i <= 4; ++i) {
        const DemandeOrientationEcran& d = demandes[i - 1];
        LigneInfosDiverses l = NouvelleLigne();
        l.Cle = i;
        l.Texte = Couper(d.AvecOrientation ? d.Libelle : std::string(), 255);
        // A rank without a request gets a single space here and an empty label, which keeps it
        // distinct from a request whose opinion is still empty.
        l.TexteA = d.AvecOrientation ? Couper(d.Avis, 40) : std::string(" ");
        lignes.push_back(l);
    }
}

// ---------------------------------------------------------------- kind 6

struct EtatAbsencesMatiere {
    // State shared by the calls of LignesDeLAbsence. The set of places already listed spans all
    // the pupil's absences, so two absences over the same place give one row.
    uint32_t matiere = 0;
    std::string nom;
    std::set<uint32_t> places;
    std::vector<LigneInfosDiverses>* lignes = nullptr;
};

// A course of the subject begins at that place of the week (any class's or group's, as the course
// index by subject and place finds it).
bool CoursDeMatiereCommenceA(uint32_t matiere, int32_t placeSemaine) {
    bool trouve = false;
    ParcourirCoursDeMatiere(matiere, [&] {
        if (int32_t(CoursCourant().Place) == placeSemaine) trouve = true;
        // True stops the walk at the first match, as one course is enough.
        return trouve;
    });
    return trouve;
}

// Lists the missed places at which a course of the subject begins. A course three places long
// therefore gives one row, for its first place, and not three. Places on closed days and places
// already listed are skipped.
bool LignesDeLAbsence(void* v) {
    auto& e = *static_cast<EtatAbsencesMatiere*>(v);
    for (uint32_t place : AbsenceListerPlacesCoursManquees()) {
        int32_t semaine = 0;
        bool ouvre = false;
        const int32_t ps = ConvertirPlaceEnPlaceSemaine(place, semaine, ouvre);
        if (!ouvre || e.places.count(place) || !CoursDeMatiereCommenceA(e.matiere, ps)) continue;
        e.places.insert(place);
        LigneInfosDiverses l = NouvelleLigne();
        // The escaped byte is the letter "à" in code page 1252. The quotes around it make the
        // formatter copy it as it is.
        l.Texte = "  " + FormaterDateHeure("dddd d mmmm '\xE0' hh:nn", ConvertirPlaceEnDateHeure(place, false));
        l.TexteA = Couper(e.nom, 40);
        // Places grow with time, so using them as keys puts the rows of several absences in
        // chronological order.
        l.Cle = place;
        e.lignes->push_back(l);
    }
    return false;
}

void LignesAbsencesMatiere(const ObjetInfosDiverses& o, std::vector<LigneInfosDiverses>& lignes) {
    // Only the subject of this course is used. It is read before the pupil's walk starts, and
    // without it there is nothing to compare with.
    const auto cours = LireEnregistrement<Cours>(o.CoursAppel);
    if (!UniteAbsences().Table() || !cours) return;
    // the pupil current for his absences' walk, which keeps the absences' cursor itself
    SurEnregistrement(UniteEleves(), o.Eleve, [&] {
        EtatAbsencesMatiere e;
        e.matiere = cours->Matiere;
        // Formatted once, while the pupil is current, then repeated on each of his rows.
        FormaterNomEleveCourant(4, e.nom);
        e.lignes = &lignes;
        EleveParcourirAbsences(LignesDeLAbsence, &e);
    });
}

// ---------------------------------------------------------------- kind 9

std::string ClasseOuGroupe(const Cours& c) {
    // The class wins over the group. A course with neither gives an empty text.
    std::string t;
    if (c.Classe != 0) LireNomClasse(c.Classe, t);
    else if (c.Groupe != 0) GroupeDonnerNomDe(c.Groupe, t);
    return t;
}

std::string NomsProfesseurs(uint32_t cours) {
    // A course without teachers gives an empty text, which AjouterDuree then compares like any
    // other.
    std::string t;
    for (uint32_t p : ListerProfesseursDuCours(cours)) {
        if (!t.empty()) t += ",";
        t += FormaterNomProfesseur(p, false, 2);
    }
    return t;
}

bool TextesEgaux(const LigneInfosDiverses& l, const std::string& a, const std::string& b, const std::string& c,
                 const std::string& d) {
    // The four texts together act as the identity of a row, upper and lower case being equal.
    return win::CompareIgnoreCase1252(l.TexteA, a) == 0 && win::CompareIgnoreCase1252(l.TexteB, b) == 0 &&
           win::CompareIgnoreCase1252(l.TexteC, c) == 0 && win::CompareIgnoreCase1252(l.TexteD, d) == 0;
}

void AjouterDuree(std::vector<LigneInfosDiverses>& lignes, const std::string& classe, const std::string& matiere,
                  const std::string& remplacant, const std::string& matiereRemplacement, int32_t duree) {
    // Sums rather than repeats: 2 places, then 3 more for the same class, subject and substitute,
    // give one row of 5. The displayed text has to be rebuilt from the new sum each time.
    for (LigneInfosDiverses& l : lignes)
        if (TextesEgaux(l, classe, matiere, remplacant, matiereRemplacement)) {
            l.Duree += duree;
            FormaterDureeDePlaces(l.Duree, l.Texte);
            return;
        }
    LigneInfosDiverses l = NouvelleLigne();
    l.TexteA = Couper(classe, 40);
    l.TexteB = Couper(matiere, 40);
    l.TexteC = Couper(remplacant, 40);
    l.TexteD = Couper(matiereRemplacement, 40);
    l.Duree = duree;
    FormaterDureeDePlaces(duree, l.Texte);
    lignes.push_back(l);
}

void LignesCoursAbsenceProf(const ObjetInfosDiverses& o, std::vector<LigneInfosDiverses>& lignes) {
    // the walk of the sessions keeps the course table's cursor
    if (!UniteCours().Table()) return;
    // With 5 open days of 10 places a week has 50 places, numbered 0 to 49. A grid without any
    // would make the last place of the week negative further down, hence the early return.
    const int32_t ppj = PlacesParJourGrille(), placesSemaine = NombreJoursOuvres() * ppj;
    if (placesSemaine <= 0) return;
    for (const AbsenceProfInfos& a : o.AbsencesProf) {
        // Both ends belong to the absence, so one that starts and ends on the same place is kept
        // and only an inverted range is skipped.
        const uint32_t debut = uint32_t(a.PremierePlace), fin = uint32_t(a.DernierePlace);
        if (fin < debut) continue;
        ParcourirSeancesProfesseur(
            a.Professeur,
            [&](int32_t semaine) {
                // Number and record are taken first, because the loop over the substitutes reads
                // other records of the same table.
                const uint32_t cours = CoursNumeroCourant();
                const Cours c = CoursCourant();
                // Only a session that is cancelled in that week gives rows.
                if (!EstSeanceAnnuleeOuRemplacee(cours, semaine) || !EstCoursAnnuleEnSemaine(cours, semaine)) return false;
                // The end is inclusive: a start at 100 with a duration of 4 ends at 103. A
                // duration of 0 counts as 1, otherwise the end would fall before the start. For an
                // absence that begins at 102, only places 102 and 103 count as missed.
                const uint32_t seanceDebut = ConvertirPlaceSemaineEnPlace(int32_t(c.Place), semaine);
                const uint32_t seanceFin = seanceDebut + std::max<uint32_t>(c.Duree, 1) - 1;
                const int32_t manquees =
                    int32_t(CompterPlacesSeanceEntre(cours, std::max(seanceDebut, debut), std::min(fin, seanceFin)));
                const std::string classe = ClasseOuGroupe(c), matiere = LireLibelleMatiere(c.Matiere);
                // the part of the absence inside that week
                const uint32_t semaineDebut = ConvertirPlaceSemaineEnPlace(0, semaine);
                const uint32_t semaineFin = ConvertirPlaceSemaineEnPlace(placesSemaine - 1, semaine);
                // A substitute course may stand at another time of the week than the session it
                // replaces, so it is tested against the whole of the absence in that week and not
                // against the session. With an absence over places 100 to 149, a substitute at 110
                // to 113 is kept.
                const uint32_t bas = std::max(debut, semaineDebut), haut = std::min(fin, semaineFin);
                int32_t total = 0;
                for (uint32_t r : ListerSubstitutsEnSemaine(cours, semaine)) {
                    const auto rc = LireEnregistrement<Cours>(r);
                    if (!rc) continue;
                    const uint32_t rDebut = ConvertirPlaceSemaineEnPlace(int32_t(rc->Place), semaine);
                    const uint32_t rFin = rDebut + std::max<uint32_t>(rc->Duree, 1) - 1;
                    if (rFin < bas || rDebut > haut) continue;
                    std::string remplacant, matiereRemplacement;
                    // Supervised study is shown by its own label, without teachers or a
                    // replacement subject.
                    if (rc->Statut == kCoursPermanence) remplacant = TraduireCle("TvlAbsenceProfesseurPermanence");
                    else {
                        remplacant = NomsProfesseurs(r);
                        matiereRemplacement = LireLibelleMatiere(rc->Matiere);
                    }
                    AjouterDuree(lignes, classe, matiere, remplacant, matiereRemplacement, int32_t(rc->Duree));
                    total += int32_t(rc->Duree);
                }
                // What no substitute covers gets a row with empty substitute columns: 4 places
                // missed and 2 replaced leave 2. A total equal to or above the missed places adds
                // nothing.
                if (total < manquees) AjouterDuree(lignes, classe, matiere, "", "", manquees - total);
                return false;
            },
            debut, fin, true);
    }
}

// ---------------------------------------------------------------- kind 10

uint32_t BaseCleGenre(uint8_t genre) { return genre == kTravailAApprendre ? 100000u : 200000u; }

// Finds the works due on the day of o.Date and hands each to the action, which returns true to
// stop everything. The courses looked at are those with the same subject, class and group as
// o.Cours. LignesTravauxDonnes and ExisteTravailDonne both go through here, so the list and the
// test cannot disagree.
template <class F> void ParcourirTravauxDonnes(const ObjetInfosDiverses& o, F action) {
    const auto cours = LireEnregistrement<Cours>(o.Cours);
    if (!cours || !UniteCahiersDeTexte().Table() || !UniteTravauxAFaire().Table()) return;
    // the walks of the courses keep the course table's cursor
    const double jour = std::trunc(o.Date);
    auto surCours = [&] {
        const Cours c = CoursCourant();
        const uint32_t numero = CoursNumeroCourant();
        // The walk follows a class or a group alone, so the subject and the other link still have
        // to be compared.
        if (c.Matiere != cours->Matiere || c.Classe != cours->Classe || c.Groupe != cours->Groupe) return false;
        // A teacher number of 0 accepts any teacher.
        if (o.Professeur != 0 && !EstProfesseurDuCoursDonne(o.Professeur, numero)) return false;
        for (uint32_t cahier : CahiersDeTexteDuCours(numero)) {
            const auto entree = LireEnregistrement<CahierDeTexte>(cahier);
            if (!entree) continue;
            // the entry's works come by due date, then text
            const std::vector<uint32_t> travaux = TravauxDuCahier(cahier);
            for (size_t i = 0; i < travaux.size(); ++i) {
                const auto t = LireEnregistrement<TravailAFaire>(travaux[i]);
                // Only the day counts: a due date that carries a time still matches.
                if (!t || std::trunc(t->DateEcheance) != jour) continue;
                // The index is the work's rank inside its entry, which LignesTravauxDonnes sorts
                // by afterwards.
                if (action(c, cahier, *entree, *t, i)) return true;
            }
        }
        return false;
    };
    if (cours->Classe != 0) ParcourirCoursDeClasse(cours->Classe, surCours);
    else ParcourirCoursDeGroupe(cours->Groupe, surCours);
}

void LignesTravauxDonnes(const ObjetInfosDiverses& o, std::vector<LigneInfosDiverses>& lignes) {
    // Within a genre the works follow the work table's order by entry, due date and text, whatever
    // order the class's courses are walked in.
    struct Rang {
        // The row is kept as an index, not as a pointer, because the vector moves its rows when it
        // grows.
        uint32_t Cahier;
        size_t Ordre, Ligne;
    };
    std::vector<Rang> rangs;
    ParcourirTravauxDonnes(o, [&](const Cours& c, uint32_t cahier, const CahierDeTexte& entree, const TravailAFaire& t, size_t ordre) {
        // A heading is recognised by the genre's name in all four columns. Work rows fill at most
        // the first of them, so the search does not take them for one.
        const std::string entete = Couper(LireGenreTravailAFaire(t.Genre), 40);
        if (std::none_of(lignes.begin(), lignes.end(),
                         [&](const LigneInfosDiverses& l) { return TextesEgaux(l, entete, entete, entete, entete); })) {
            LigneInfosDiverses h = NouvelleLigne();
            h.Texte = h.TexteA = h.TexteB = h.TexteC = h.TexteD = entete;
            h.Cle = BaseCleGenre(t.Genre);
            lignes.push_back(h);
        }
        LigneInfosDiverses l = NouvelleLigne();
        // Provisional: the rank is added once all the works are known.
        l.Cle = BaseCleGenre(t.Genre);
        l.Texte = t.Libelle.Texte();
        // The date shown is that of the course in the first week of the entry. An entry without a
        // week leaves the column empty.
        const int32_t semaine = TMethodesDomaine::PremiereSemaine(entree.Semaines);
        if (semaine > 0)
            l.TexteA = FormaterDateHeure("dd mmmm yyyy", ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(c.Place), semaine)));
        rangs.push_back({cahier, ordre, lignes.size()});
        lignes.push_back(l);
        return false;
    });
    // The rank runs over all genres in one count, so keys may have gaps: 100001, 200002, 100003.
    // Only their order matters. The bases lie 100000 apart, which leaves room for 99999 ranks
    // before the lower band would reach the upper heading.
    std::sort(rangs.begin(), rangs.end(),
              [](const Rang& a, const Rang& b) { return a.Cahier != b.Cahier ? a.Cahier < b.Cahier : a.Ordre < b.Ordre; });
    // after the heading, whose key is the genre's base
    for (size_t k = 0; k < rangs.size(); ++k) lignes[rangs[k].Ligne].Cle += uint32_t(k + 1);
}

} // namespace

// Sets just the fields that ParcourirTravauxDonnes reads, and the others keep their defaults.
ObjetInfosDiverses ObjetTravauxDonnes(uint32_t cours, double date, uint32_t professeur) {
    ObjetInfosDiverses o;
    o.Cours = cours;
    o.Date = date;
    o.Professeur = professeur;
    return o;
}

// The assignment in the action also returns true, which ends the walk at the first work found. No
// row is built.
bool ExisteTravailDonne(uint32_t cours, double date, uint32_t professeur) {
    bool trouve = false;
    ParcourirTravauxDonnes(ObjetTravauxDonnes(cours, date, professeur),
                           [&](const Cours&, uint32_t, const CahierDeTexte&, const TravailAFaire&, size_t) { return trouve = true; });
    return trouve;
}

// Each builder appends its rows and sets the keys it needs, and the order is made once, here. An
// unknown kind gives an empty list.
std::vector<LigneInfosDiverses> ConstruireLignesInfosDiverses(int genre, const ObjetInfosDiverses& objet) {
    std::vector<LigneInfosDiverses> lignes;
    switch (genre) {
    case kInfosCourriersEnvoyes:
    case kInfosMessagesEnvoyes: LignesCourriers(genre, objet, lignes); break;
    case kInfosDetailAbsence: LigneDetailAbsence(objet, lignes); break;
    case kInfosDemandesEtape1:
    case kInfosDemandesEtape2: LignesDemandes(genre, objet, lignes); break;
    case kInfosAbsencesMatiere: LignesAbsencesMatiere(objet, lignes); break;
    case kInfosCoursAbsenceProf: LignesCoursAbsenceProf(objet, lignes); break;
    case kInfosTravauxDonnes: LignesTravauxDonnes(objet, lignes); break;
    default: break;
    }
    // The sort must be stable: builders give equal keys to rows that are to stay in the order they
    // were added, such as letters of one day.
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const LigneInfosDiverses& a, const LigneInfosDiverses& b) { return a.Cle < b.Cle; });
    return lignes;
}

} // namespace tvl
