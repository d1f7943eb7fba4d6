#include "tables/viescolaire/ConversionEvenements.h"

#include <cmath>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/EtatBase.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/ConversionSuivisEvenements.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlEvenementEleve.h"
#include "tables/viescolaire/TvlExclusion.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSuivis.h"
#include "tables/viescolaire/TvlTypeEvenement.h"

namespace tvl {

namespace {

uint32_t CourantDe(TUniteTable& u) { return u.Table() ? StockageNumeroRecordCourant(u.Table()) : 0; }

// The numbers are collected before any work is done, so that loops over them can create, delete or
// move the cursor without disturbing a walk in progress.
std::vector<uint32_t> NumerosDe(TUniteTable& u) {
    std::vector<uint32_t> v;
    ParcourirNumeros(u.Table(), [&] {
        v.push_back(CourantDe(u));
        return false;
    });
    return v;
}

// What a kind becomes, by its category's label (and, under the sanction category, its own).
enum class DevenirType { Objet, NaturePunition, NatureSanction };
struct ClasseType {
    DevenirType Devenir = DevenirType::Objet;
    // Has a meaning only when Devenir is Objet; 3 is the category of kinds that match none of the
    // known labels.
    uint8_t CategorieObjet = 3;
};

// Categories are recognised by their translated label, so one whose label differs falls to object
// category 3. Under the sanction category, the detention and course exclusion labels give
// punishment natures and the others sanction natures.
ClasseType Classer(const std::string& categorie, const std::string& libelle) {
    if (categorie == TraduireCle("TvlCategorieSuiviPFamilial")) return {DevenirType::Objet, 2};
    if (categorie == TraduireCle("TvlCategorieSuiviPSante")) return {DevenirType::Objet, 1};
    if (categorie == TraduireCle("TvlCategorieSuiviPComportement")) return {DevenirType::Objet, 0};
    if (categorie == TraduireCle("TvlCategorieSuiviPSanction")) {
        if (libelle == TraduireCle("TvlPunitionRetenue") || libelle == TraduireCle("TvlPunitionExclusionCours"))
            return {DevenirType::NaturePunition, 0};
        return {DevenirType::NatureSanction, 0};
    }
    return {DevenirType::Objet, 3};
}

uint32_t NatureSanctionPourType(const std::string& libelle) {
    TUniteTable& natures = UniteNaturesSanction();
    if (!natures.Table()) return 0;
    TPositionSauvee position(natures.Table());
    // an old default label, misspelt, stands for the temporary exclusion
    const std::string cherche = libelle == "Exclustion temporaire" ? TraduireCle("TvlEvenementExcTemp") : libelle;
    // Both the search and the creation leave the cursor on the nature; its number is read before
    // position puts the cursor back on return. 0 tells the caller to record nothing.
    if (NaturesSanctionTrouverParLibelle(cherche) || (NatureSanctionCreer(libelle, kSanctionPropre) && CourantDe(natures) != 0))
        return CourantDe(natures);
    return 0;
}

uint32_t NaturePunitionPourType(const std::string& libelle) {
    TUniteTable& natures = UniteNaturesPunition();
    if (!natures.Table()) return 0;
    TPositionSauvee position(natures.Table());
    // Classer sends only two labels here, so one that is not the detention is the course
    // exclusion.
    const uint8_t genre = libelle == TraduireCle("TvlPunitionRetenue") ? kGenrePunitionRetenue : kGenrePunitionExclusion;
    if (NaturesPunitionTrouverParNom(libelle) || NaturePunitionCreer(libelle, genre)) return CourantDe(natures);
    return 0;
}

uint32_t ObjetPourType(uint8_t categorie, const std::string& libelle) {
    TUniteTable& objets = UniteObjetsDossier();
    if (!objets.Table()) return 0;
    TPositionSauvee position(objets.Table());
    // Cut to 40 bytes before the search as well as the creation, so that a long label finds the
    // object already made from it. Two kinds of one category that share those 40 bytes share the
    // object.
    const std::string court = libelle.substr(0, 40);
    if (ObjetsDossierTrouverParCategorieEtLibelle(categorie, court)) return CourantDe(objets);
    ObjetDossier o;
    ObjetDossierVider(o);
    o.Categorie = categorie;
    o.Libelle.Affecter(court);
    return ObjetDossierCreer(o) ? CourantDe(objets) : 0;
}

// The events' follow-ups, each event's together in index order (those without action first).
std::map<uint32_t, std::vector<Suivi>> SuivisParEvenement() {
    std::map<uint32_t, std::vector<Suivi>> parEvenement;
    if (!UniteSuivis().Table()) return parEvenement;
    ParcourirSuivisEvenements(
        [](void* p) {
            auto& m = *static_cast<std::map<uint32_t, std::vector<Suivi>>*>(p);
            // Reference is the event's number. The follow-ups are copied, so the lists stay usable
            // once the cursor moves or records go; an event without follow-ups has no entry.
            m[SuiviCourant().Reference].push_back(SuiviCourant());
            return false;
        },
        &parEvenement);
    return parEvenement;
}

} // namespace

void ExclusionsConvertirEnPunitions(CorrespondancesEvenementsV7& c) {
    if (ExclusionsNombre() == 0 || !UnitePunitions().Table() || !UniteNaturesPunition().Table()) return;
    // Every exclusion goes at the end of the run: a base without the exclusion nature gets it, and
    // those after tomorrow are kept as punishments too.
    uint32_t nature = NaturePunitionDeGenre(kGenrePunitionExclusion);
    if (nature == 0 && NaturePunitionCreer(TraduireCle("TvlPunitionExclusionCours"), kGenrePunitionExclusion))
        nature = NaturePunitionDeGenre(kGenrePunitionExclusion);
    if (nature == 0) return;
    for (uint32_t numero : NumerosDe(UniteExclusions())) {
        const auto x = LireEnregistrement<Exclusion>(numero);
        if (!x) continue;
        Punition p;
        PunitionVider(p);
        p.Nature = nature;
        p.PlaceExclusion = x->Place;
        p.DateDemande = ConvertirPlaceEnDateHeure(uint32_t(x->Place), false);
        p.Eleve = x->Eleve;
        TPositionSauvee position(UnitePunitions().Table());
        // The new number is read while the cursor is on the punishment, then position puts the
        // cursor back at the end of each turn.
        if (PunitionCreer(p, true)) c.PunitionDeLExclusion[numero] = CourantDe(UnitePunitions());
    }
}

// Gives each kind an entry in at most one of the three maps. A kind whose record could not be
// found or created has none, and its events then make no file.
void TypesEvenementConvertirV7(CorrespondancesEvenementsV7& c) {
    for (uint32_t numero : NumerosDe(UniteTypesEvenement())) {
        const auto type = LireEnregistrement<TypeEvenement>(numero);
        if (!type) continue;
        const std::string libelle = type->Libelle.Texte();
        const ClasseType classe = Classer(LibelleCategorieSuivi(type->Categorie), libelle);
        uint32_t devenu = 0;
        switch (classe.Devenir) {
        case DevenirType::NatureSanction:
            if ((devenu = NatureSanctionPourType(libelle)) != 0) c.NatureSanctionDuType[numero] = devenu;
            break;
        case DevenirType::NaturePunition:
            if ((devenu = NaturePunitionPourType(libelle)) != 0) c.NaturePunitionDuType[numero] = devenu;
            break;
        case DevenirType::Objet:
            if ((devenu = ObjetPourType(classe.CategorieObjet, libelle)) != 0) c.ObjetDuType[numero] = devenu;
            break;
        }
    }
}

void EvenementsEleveConvertirV5006() {
    if (!UniteEvenementsEleve().Table()) return;
    const std::map<uint32_t, std::vector<Suivi>> suivis = SuivisParEvenement();
    const double maintenant = AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant());
    TPositionSauvee position(UniteEvenementsEleve().Table());
    for (uint32_t numero : NumerosDe(UniteEvenementsEleve())) {
        const auto siens = suivis.find(numero);
        bool enAttente = false;
        if (siens != suivis.end())
            for (const Suivi& s : siens->second) enAttente = enAttente || s.ActionEnvoi == 0;
        if (!enAttente) {
            SupprimerEvenementEleveNumero(numero);
            continue;
        }
        if (!StockageAllerAuRecord(UniteEvenementsEleve().Table(), numero)) continue;
        EvenementEleve ev = EvenementEleveCourant();
        ev.Date = std::floor(ev.Date) + (maintenant - std::floor(maintenant));
        ModifierEvenementEleve(ev);
    }
}

void EvenementsEleveConvertirEnDossiers(CorrespondancesEvenementsV7& c) {
    if (!UniteDossiers().Table()) return;
    for (uint32_t numero : NumerosDe(UniteEvenementsEleve())) {
        const auto ev = LireEnregistrement<EvenementEleve>(numero);
        // The lookup comes before the test of ev, hence the 0 for a record that could not be read.
        const auto objet = c.ObjetDuType.find(ev ? ev->Type : 0);
        if (!ev || objet == c.ObjetDuType.end()) continue;
        const auto o = LireEnregistrement<ObjetDossier>(objet->second);
        if (!o) continue;
        Dossier d;
        DossierVider(d);
        d.Eleve = ev->Eleve;
        d.Agent = ev->Agent;
        d.Date = ev->Date;
        d.Commentaire.Affecter(ev->Texte.Texte());
        d.Web = ev->Publie;
        d.Objet = objet->second;
        // Taken from the object and not from the event, so that the file and its object agree on
        // the category.
        d.Categorie = o->Categorie;
        TPositionSauvee position(UniteDossiers().Table());
        if (DossierCreer(d)) c.DossierDeLEvenement[numero] = CourantDe(UniteDossiers());
    }
}

void SuivisEvenementsConvertirV7(CorrespondancesEvenementsV7& c) {
    // Whether an event became a file is the events' step's answer: each follow-up without action of
    // a detention gives its own punishment. A communication goes into the file the event has by
    // then, one a follow-up before it made included.
    const std::map<uint32_t, uint32_t> dossiersDesEvenements = c.DossierDeLEvenement;
    for (const auto& [numero, suivis] : SuivisParEvenement()) {
        const auto ev = LireEnregistrement<EvenementEleve>(numero);
        if (!ev) continue;
        const auto type = LireEnregistrement<TypeEvenement>(ev->Type);
        const auto nature = c.NatureSanctionDuType.find(ev->Type);
        // Filled once per event and shared by its follow-ups; only Dossier is set again for each.
        EvenementSuiviV7 e;
        e.Eleve = ev->Eleve;
        e.Agent = ev->Agent;
        e.Date = ev->Date;
        e.Texte = ev->Texte.Texte();
        e.Publie = ev->Publie != 0;
        e.LibelleGenre = type ? type->Libelle.Texte() : std::string();
        e.NatureSanction = nature != c.NatureSanctionDuType.end() ? nature->second : 0;
        e.NombreSuivis = uint32_t(suivis.size());
        CorrespondancesSuiviV7 rappels;
        rappels.GenreVersObjet = [&c, type = ev->Type](uint32_t objet) { c.ObjetDuType[type] = objet; };
        // Lets the conversion of one follow-up record a file that the event's next follow-ups will
        // find. numero is copied by name because a structured binding cannot be captured directly
        // in C++17.
        rappels.EvenementVersDossier = [&c, numero = numero](uint32_t dossier) { c.DossierDeLEvenement[numero] = dossier; };
        for (const Suivi& s : suivis) {
            // If event 8 had no file and a first follow-up reports file 30, the next active one
            // gets 30, while one that is not active still gets 0 from the earlier copy.
            const auto& fichiers = SuiviEstActif(s) ? c.DossierDeLEvenement : dossiersDesEvenements;
            const auto dossier = fichiers.find(numero);
            e.Dossier = dossier != fichiers.end() ? dossier->second : 0;
            SuiviEvenementConvertirV7(s, e, rappels);
        }
    }
}

void EvenementsEtExclusionsSupprimerTous() {
    for (uint32_t numero : NumerosDe(UniteEvenementsEleve())) SupprimerEvenementEleveNumero(numero);
    TUniteTable& exclusions = UniteExclusions();
    if (!exclusions.Table()) return;
    TPositionSauvee position(exclusions.Table());
    for (uint32_t numero : NumerosDe(exclusions))
        if (StockageAllerAuRecord(exclusions.Table(), numero)) SupprimerExclusion();
}

void EvenementsAnciensConvertir() {
    if (!EstVersionFichierAnterieure(7, 0, 0, 0)) return;
    CorrespondancesEvenementsV7 c;
    ExclusionsConvertirEnPunitions(c);
    TypesEvenementConvertirV7(c);
    if (EstVersionFichierAnterieure(5, 0, 0, 6)) EvenementsEleveConvertirV5006();
    EvenementsEleveConvertirEnDossiers(c);
    SuivisEvenementsConvertirV7(c);
    EvenementsEtExclusionsSupprimerTous();
}

} // namespace tvl
