#include "tables/viescolaire/ExclusionsCours.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/DureesPlaces.h"
#include "tables/viescolaire/PlacesHoraires.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlNaturePunition.h"

namespace tvl {

namespace {

TTableStockage* T() { return UnitePunitions().Table(); }
Punition& C() { return PunitionCourante(); }
uint32_t Numero() { return T() ? StockageNumeroRecordCourant(T()) : 0; }
TTableStockage* TE() { return UniteEleves().Table(); }
uint32_t ElevePointe() { return TE() ? StockageNumeroRecordCourant(TE()) : 0; }
uint32_t NatureExclusion() { return NaturePunitionDeGenre(kGenrePunitionExclusion); }

// The pupil's punishments of one nature by date asked (index 4), listed first.
std::vector<uint32_t> DeNature(uint32_t eleve, uint32_t nature) {
    std::vector<uint32_t> v;
    if (!T() || eleve == 0 || nature == 0) return v;
    TPositionSauvee position(T());
    C().Eleve = eleve;
    C().Nature = nature;
    C().DateDemande = -1e300;
    StockageChercherCle(T(), 4);
    for (bool ok = StockageStatut > 0; ok && C().Eleve == eleve && C().Nature == nature; ok = StockageAllerAuSuivant(T(), 4))
        v.push_back(Numero());
    return v;
}

// The walk rule: the record current for the callback, which may delete it; cursor kept.
template <class Retenir>
bool Visiter(const std::vector<uint32_t>& liste, Retenir retenir, RappelPunition rappel, void* donnees) {
    if (!T()) return false;
    TPositionSauvee position(T());
    for (uint32_t n : liste)
        if (StockageAllerAuRecord(T(), n) && retenir() && rappel(donnees)) return true;
    return false;
}

// The first listed exclusion the test accepts, made current (the cursor stays there).
template <class Test>
uint32_t Premiere(const std::vector<uint32_t>& liste, Test test) {
    for (uint32_t n : liste)
        if (StockageAllerAuRecord(T(), n) && test()) return n;
    return 0;
}

int32_t PlaceSemaineDe(int32_t place, int32_t& semaine) {
    bool ouvre = false;
    return ConvertirPlaceEnPlaceSemaine(uint32_t(place), semaine, ouvre);
}

bool CoursA(uint32_t eleve, int32_t placeSemaine, int32_t semaine) {
    return CoursEleveAPlaceSemaine(eleve, placeSemaine, semaine).Cours != 0;
}

bool MemeCreneau(uint32_t nature, uint32_t eleve, uint32_t ignorer, uint32_t& trouvee, double date, int32_t creneau) {
    trouvee = 0;
    if (eleve == 0 || date == 0.0 || !T()) return false;
    TPositionSauvee position(T());
    trouvee = Premiere(DeNature(eleve, nature), [&] {
        return Numero() != ignorer && C().DateExecution == date && (creneau == 0 || C().PlaceExecution == creneau);
    });
    return trouvee != 0;
}

// A new exclusion of the pupil at the place; with `deriver`, its course data computed.
void Creer(uint32_t eleve, uint32_t objet, uint32_t place, int32_t duree, const CoursExclusion& cours, bool deriver) {
    Punition r;
    PunitionVider(r);
    r.Eleve = eleve;
    r.ObjetDossier = objet;
    r.PlaceExclusion = int32_t(place);
    r.DateDemande = ConvertirPlaceEnDate(place);
    r.Nature = NatureExclusion();
    r.Duree = duree;
    // The timetable's slot names no teacher: the comment says the course without names.
    if (cours.Cours != 0) r.Commentaire.Affecter(TraduireCle("TvlEvenementExclusionDuCours") + " ");
    PunitionCreer(r, deriver);
}

} // namespace

bool EleveParcourirExclusions(RappelPunition rappel, void* donnees) {
    return Visiter(DeNature(ElevePointe(), NatureExclusion()), [] { return true; }, rappel, donnees);
}

bool EleveParcourirExclusionsEntrePlaces(RappelPunition rappel, void* donnees, int32_t premiere, int32_t derniere) {
    return Visiter(DeNature(ElevePointe(), NatureExclusion()),
                   [=] { return C().PlaceExclusion >= premiere && C().PlaceExclusion <= derniere; }, rappel, donnees);
}

bool EleveParcourirExclusionsDuJour(RappelPunition rappel, void* donnees, double date) {
    return Visiter(DeNature(ElevePointe(), NatureExclusion()), [=] { return C().DateDemande == date; }, rappel, donnees);
}

uint32_t EleveCompterExclusionsEntreDates(double de, double a) {
    uint32_t n = 0;
    if (!T()) return 0;
    TPositionSauvee position(T());
    for (uint32_t p : DeNature(ElevePointe(), NatureExclusion())) {
        if (!StockageAllerAuRecord(T(), p) || C().PlaceExclusion < 0) continue;
        const double jour = ConvertirPlaceEnDate(uint32_t(C().PlaceExclusion));
        if (jour >= de && jour <= a) ++n;
    }
    return n;
}

uint32_t EleveExclusionPendantCours(uint32_t cours, uint32_t eleve, int32_t semaine) {
    int32_t duree = 0, placeSemaine = 0;
    if (!T()) return 0;
    TPositionSauvee position(T());
    if (!EleveExclusionPendantCoursDetail(cours, eleve, semaine, duree, placeSemaine)) return 0;
    return Numero();
}

bool EleveExclusionPendantCoursDetail(uint32_t cours, uint32_t eleve, int32_t semaine, int32_t& duree, int32_t& placeSemaine) {
    if (cours == 0 || eleve == 0 || semaine == 0 || !T()) return false;
    const CoursExclusion c = CoursEleveDansSemaine(eleve, cours, semaine);
    if (c.Cours == 0) return false;
    const int32_t premiere = int32_t(ConvertirPlaceSemaineEnPlace(c.PlaceSemaine, semaine));
    const int32_t derniere = int32_t(ConvertirPlaceSemaineEnPlace(c.PlaceSemaine + c.Duree - 1, semaine));
    if (!Premiere(DeNature(eleve, NatureExclusion()),
                  [&] { return C().PlaceExclusion >= premiere && C().PlaceExclusion <= derniere; }))
        return false;
    duree = C().Duree;
    int32_t s = 0;
    placeSemaine = PlaceSemaineDe(C().PlaceExclusion, s);
    return true;
}

bool EleveExclusionAPlace(uint32_t place) {
    const uint32_t eleve = ElevePointe();
    if (!T() || eleve == 0) return false;
    int32_t semaine = 0;
    const int32_t placeSemaine = PlaceSemaineDe(int32_t(place), semaine);
    const CoursExclusion c = CoursEleveAPlaceSemaine(eleve, placeSemaine, semaine);
    if (c.Cours != 0) {
        const uint32_t n = EleveExclusionPendantCours(c.Cours, eleve, semaine);
        return n != 0 && StockageAllerAuRecord(T(), n);
    }
    const uint32_t nature = NatureExclusion();
    if (nature == 0) return false;
    C().Eleve = eleve;
    C().Nature = nature;
    C().PlaceExclusion = int32_t(place);
    StockageChercherCle(T(), 5);
    if (StockageStatut == 1) return true;
    const double jour = ConvertirPlaceEnDate(place);
    return Premiere(DeNature(eleve, nature), [&] {
               return C().DateDemande == jour && int64_t(place) >= C().PlaceExclusion &&
                      int64_t(place) <= int64_t(C().PlaceExclusion) + C().Duree - 1;
           }) != 0;
}

bool ElevesExclusAPlace(const LongSet& eleves, uint32_t place, bool verifierEtendue) {
    if (!TE() || !T()) return false;
    TPositionSauvee position(TE());
    TPositionSauvee punitions(T());
    for (uint32_t i = 1; i <= eleves.Nombre; ++i) {
        if (!StockageAllerAuRecord(TE(), eleves[i]) || !EleveExclusionAPlace(place)) continue;
        if (!verifierEtendue) return true;
        if (int64_t(place) >= C().PlaceExclusion && int64_t(place) <= int64_t(C().PlaceExclusion) + C().Duree - 1) return true;
    }
    return false;
}

void ExclusionsVoisines(int32_t a, int32_t semaine, uint32_t& avant, uint32_t& apres) {
    avant = apres = 0;
    const uint32_t eleve = ElevePointe();
    if (!T() || eleve == 0) return;
    TPositionSauvee position(T());
    const int32_t ppj = PlacesParJourGrille();
    const uint32_t place = ConvertirPlaceSemaineEnPlace(a, semaine);
    if ((a % ppj != 0 || EstPlaceApresMidi(place)) && a > 0 && !CoursA(eleve, a - 1, semaine) &&
        EleveExclusionAPlace(ConvertirPlaceSemaineEnPlace(a - 1, semaine)))
        avant = Numero();
    if ((a + 1) % ppj != 0 && !CoursA(eleve, a + 1, semaine) && EleveExclusionAPlace(ConvertirPlaceSemaineEnPlace(a + 1, semaine)))
        apres = Numero();
}

void ExclusionsJoindre(uint32_t avant, uint32_t apres, uint32_t place, uint32_t objet) {
    if (!T()) return;
    TPositionSauvee position(T());
    if (avant != 0 && StockageAllerAuRecord(T(), avant)) {
        const int32_t ajout = apres != 0 ? PunitionDonnerDuree(apres) + 1 : 1;
        PunitionModifierDuree(C().Duree + ajout);
        if (objet != C().ObjetDossier) PunitionModifierObjetDossier(objet);
        if (apres != 0) PunitionsSupprimerParNumero(apres);
        return;
    }
    if (apres != 0 && StockageAllerAuRecord(T(), apres)) {
        PunitionModifierPlaceDureeExclusion(int32_t(place), C().Duree + 1);
        if (objet != C().ObjetDossier) PunitionModifierObjetDossier(objet);
    }
}

void ExclusionModifierSurGrille(int32_t a, uint32_t objet, int32_t semaine, bool retirer) {
    if (!T() || Numero() == 0) return;
    if (objet != C().ObjetDossier) {
        PunitionModifierObjetDossier(objet);
        return;
    }
    int32_t s = 0;
    const int32_t e = PlaceSemaineDe(C().PlaceExclusion, s);
    const int32_t d = C().Duree;
    if (retirer || a == e)
        PunitionSupprimer();
    else if (a < e)
        PunitionModifierPlaceDureeExclusion(int32_t(ConvertirPlaceSemaineEnPlace(a, semaine)), d + (e - a));
    else if (a < e + d)
        PunitionModifierDuree(a - e);
    else
        PunitionModifierDuree(a - e + 1);
}

void ExclusionsAppliquerSurGrille(const LongSet& eleves, int32_t a, int32_t p, uint32_t objet, int32_t semaine, bool retirer) {
    if (!T() || !TE() || eleves.Nombre == 0) return;
    TPositionSauvee position(TE());
    const uint32_t place = ConvertirPlaceSemaineEnPlace(a, semaine);
    if (ElevesExclusAPlace(eleves, place, false)) {
        for (uint32_t i = 1; i <= eleves.Nombre; ++i)
            if (StockageAllerAuRecord(TE(), eleves[i]) && EleveExclusionAPlace(place))
                ExclusionModifierSurGrille(a, objet, semaine, retirer);
        return;
    }
    for (uint32_t i = 1; i <= eleves.Nombre; ++i) {
        const uint32_t eleve = eleves[i];
        if (!StockageAllerAuRecord(TE(), eleve)) continue;
        const CoursExclusion c = CoursEleveAPlaceSemaine(eleve, a, semaine);
        if (p == 0 && c.Cours != 0) {
            Creer(eleve, objet, place, 0, c, true);
            continue;
        }
        uint32_t avant = 0, apres = 0;
        ExclusionsVoisines(a, semaine, avant, apres);
        if (avant != 0 || apres != 0)
            ExclusionsJoindre(avant, apres, place, objet);
        else if (p != 0)
            Creer(eleve, objet, place, a < p ? p - a : 0, c, false);
        else
            Creer(eleve, objet, place, 0, c, true);
    }
}

bool EleveRetenueMemeCreneau(uint32_t eleve, uint32_t ignorer, uint32_t& trouvee, double date, int32_t creneau) {
    return MemeCreneau(NaturePunitionDeGenre(kGenrePunitionRetenue), eleve, ignorer, trouvee, date, creneau);
}

bool EleveTIGMemeCreneau(uint32_t eleve, uint32_t ignorer, uint32_t& trouvee, double date, int32_t creneau) {
    return MemeCreneau(NaturePunitionDeGenre(kGenrePunitionTIG), eleve, ignorer, trouvee, date, creneau);
}

namespace {

std::vector<uint32_t> Toutes() {
    std::vector<uint32_t> v;
    ParcourirNumeros(T(), [&] {
        v.push_back(Numero());
        return false;
    });
    return v;
}

} // namespace

void PunitionsConvertirPlacesGrilleHoraire(int32_t ancienneMinutes, int32_t anciennesPlaces) {
    if (!T() || ancienneMinutes <= 0 || anciennesPlaces <= 0) return;
    const int32_t minutes = GrilleHoraireBase.MinutesParPlace > 0 ? GrilleHoraireBase.MinutesParPlace : 1;
    const int32_t places = PlacesParJourGrille();
    TCrochetTable crochet;
    TPositionSauvee position(T());
    for (uint32_t n : Toutes()) {
        if (!StockageAllerAuRecord(T(), n)) continue;
        if (PunitionDonnerGenre() == kGenrePunitionExclusion) {
            const int32_t ancienne = std::max(C().PlaceExclusion, 0);
            const int32_t jour = ancienne / anciennesPlaces;
            int32_t m = (ancienne % anciennesPlaces) * ancienneMinutes;
            if (m >= places * minutes) m = (places - 1) * minutes;
            // the places it lasts cover the same time, at least one, within the day
            const int32_t debut = m / minutes, duree = C().Duree;
            const int32_t fin = std::clamp((m + duree * ancienneMinutes + minutes - 1) / minutes, debut + 1, places);
            PunitionModifierPlaceDureeExclusion(debut + jour * places, duree > 0 ? fin - debut : duree);
        } else if (C().PlaceExecution > 0) {
            // a slot counted from 1: its start from the day's start keeps its time; one past the day
            // stays the end of the day
            const int32_t debut = (C().PlaceExecution - 1) * ancienneMinutes;
            PunitionModifierPlaceExecution(debut >= places * minutes ? places + 1 : debut / minutes + 1);
        }
    }
}

void PunitionsDecalerOrigine(double ancienne) {
    const double origine = OrigineGrille();
    if (!T() || PunitionsNombre() == 0 || origine == ancienne) return;
    const int32_t ppj = PlacesParJourGrille();
    const int32_t decalage = int32_t(std::trunc((origine - ancienne) * ppj));
    TCrochetTable crochet;
    TPositionSauvee position(T());
    for (uint32_t n : Toutes()) {
        if (!StockageAllerAuRecord(T(), n)) continue;
        if (C().DateDemande < origine) {
            PunitionModifierDateDemande(origine);
            continue;
        }
        if (PunitionDonnerGenre() != kGenrePunitionExclusion) continue;
        int64_t place = int64_t(C().PlaceExclusion) - decalage;
        if (place < 0 || place > int64_t(ppj) * 364) place = 0;
        // the same course renumbered: its duration and requesters stay
        PunitionModifierPlaceDureeExclusion(int32_t(place), C().Duree);
    }
}

} // namespace tvl
