#include "tables/viescolaire/ConversionEvenements.h"

#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/EtatBase.h"
#include "tables/viescolaire/PlacesHoraires.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlEvenementEleve.h"
#include "tables/viescolaire/TvlExclusion.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlTypeEvenement.h"

namespace tvl {

namespace {

uint32_t CourantDe(TUniteTable& u) { return u.Table() ? StockageNumeroRecordCourant(u.Table()) : 0; }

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
    uint8_t CategorieObjet = 3;
};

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
    if (NaturesSanctionTrouverParLibelle(cherche) || (NatureSanctionCreer(libelle, kSanctionPropre) && CourantDe(natures) != 0))
        return CourantDe(natures);
    return 0;
}

uint32_t NaturePunitionPourType(const std::string& libelle) {
    TUniteTable& natures = UniteNaturesPunition();
    if (!natures.Table()) return 0;
    TPositionSauvee position(natures.Table());
    const uint8_t genre = libelle == TraduireCle("TvlPunitionRetenue") ? kGenrePunitionRetenue : kGenrePunitionExclusion;
    if (NaturesPunitionTrouverParNom(libelle) || NaturePunitionCreer(libelle, genre)) return CourantDe(natures);
    return 0;
}

uint32_t ObjetPourType(uint8_t categorie, const std::string& libelle) {
    TUniteTable& objets = UniteObjetsDossier();
    if (!objets.Table()) return 0;
    TPositionSauvee position(objets.Table());
    const std::string court = libelle.substr(0, 40);
    if (ObjetsDossierTrouverParCategorieEtLibelle(categorie, court)) return CourantDe(objets);
    ObjetDossier o;
    ObjetDossierVider(o);
    o.Categorie = categorie;
    o.Libelle.Affecter(court);
    return ObjetDossierCreer(o) ? CourantDe(objets) : 0;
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
        if (PunitionCreer(p, true)) c.PunitionDeLExclusion[numero] = CourantDe(UnitePunitions());
    }
}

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

void EvenementsEleveConvertirEnDossiers(CorrespondancesEvenementsV7& c) {
    if (!UniteDossiers().Table()) return;
    for (uint32_t numero : NumerosDe(UniteEvenementsEleve())) {
        const auto ev = LireEnregistrement<EvenementEleve>(numero);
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
        d.Categorie = o->Categorie;
        TPositionSauvee position(UniteDossiers().Table());
        if (DossierCreer(d)) c.DossierDeLEvenement[numero] = CourantDe(UniteDossiers());
    }
}

// The follow-ups table brings its own step here (communications, items, punishments and sanctions
// made from the events' follow-ups); until it does, the events' follow-ups are not converted.
void SuivisEvenementsConvertirV7(const CorrespondancesEvenementsV7&) {}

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
    EvenementsEleveConvertirEnDossiers(c);
    SuivisEvenementsConvertirV7(c);
    EvenementsEtExclusionsSupprimerTous();
}

} // namespace tvl
