/*
 * Builds the lists offered when a guidance wish is entered: orientations for a level, specialities
 * for an orientation, options for a speciality, then the establishments that fit these choices.
 * Each list comes from a full walk of a table, filtered on the number received, with the linked
 * record read for its sort key where a link table is used. The results are then sorted and
 * numbered from 1. Nothing is written to the tables, and a parent choice of 0 gives an empty list.
 */
#include "tables/orientation/ChoixOrientation.h"

#include <algorithm>
#include <tuple>

#include "tables/UniteTable.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlRelationsEtablissementAccueil.h"
#include "tables/orientation/TvlRelationsFormation.h"

namespace tvl {

namespace {

// The elements ranked by their key, the rank giving the order of the picker's rows.
template <class Cle>
std::vector<ElementChoixOrientation> Ranges(std::vector<std::pair<Cle, ElementChoixOrientation>> v) {
    // Texts compare by character code, not by dictionary order: "Zinc" comes before "art".
    // Elements with equal keys keep the order in which the walk met them.
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ElementChoixOrientation> r;
    for (auto& [cle, e] : v) {
        // The rank is the size of the result before the element is added, plus one: the first gets
        // 1, the second 2. It replaces the 0 that the callers put in as a placeholder.
        e.Ordre = int32_t(r.size() + 1);
        r.push_back(e);
    }
    return r;
}

// Record numbers of a unit with the values of each, walked once.
template <class R, class F> void PourChaque(TUniteTable& u, F f) {
    // The walk cannot be cut short: the action's answer is dropped and every record is visited, so
    // callers that look for one match accumulate it in a variable.
    ParcourirNumeros(u.Table(), [&] {
        f(StockageNumeroRecordCourant(u.Table()), Courant<R>(u));
        return false;
    });
}

} // namespace

std::vector<ElementChoixOrientation> OrientationsProposeesAuNiveau(uint32_t niveau) {
    std::vector<std::pair<std::string, ElementChoixOrientation>> v;
    // Without this guard, a level of 0 would match the links whose level field is 0.
    if (niveau == 0)
        return {};
    PourChaque<RelationOrientationNiveau>(
        UniteRelationsOrientationNiveau(), [&](uint32_t, const RelationOrientationNiveau& l) {
            if (l.Niveau != niveau)
                return;
            // A link whose orientation cannot be read is left out, since it has no code to sort
            // by.
            const std::optional<Orientation> o = LireEnregistrement<Orientation>(l.Orientation);
            if (o)
                v.push_back({o->Code.Texte(), {l.Orientation, 0, true}});
        });
    return Ranges(std::move(v));
}

std::vector<ElementChoixOrientation> SpecialitesProposees(uint32_t orientation) {
    std::vector<std::pair<std::string, ElementChoixOrientation>> v;
    if (orientation == 0)
        return {};
    PourChaque<Specialite>(UniteSpecialites(), [&](uint32_t n, const Specialite& s) {
        // A speciality names its orientation in its own record, so no link table is needed and the
        // number offered is the walked record's own.
        if (s.Orientation == orientation)
            v.push_back({s.Libelle.Texte(), {n, 0, true}});
    });
    return Ranges(std::move(v));
}

std::vector<ElementChoixOrientation> OptionsProposees(uint32_t specialite) {
    // The three labels are compared in turn: two options with the same first label are separated
    // by the second, then by the third.
    std::vector<std::pair<std::tuple<std::string, std::string, std::string>, ElementChoixOrientation>> v;
    if (specialite == 0)
        return {};
    PourChaque<RelationSpecialiteOption>(
        UniteRelationsSpecialiteOption(), [&](uint32_t, const RelationSpecialiteOption& l) {
            if (l.Specialite != specialite)
                return;
            const std::optional<OptionOrientation> o = LireEnregistrement<OptionOrientation>(l.Option);
            if (o)
                v.push_back(
                    {{o->Libelle1.Texte(), o->Libelle2.Texte(), o->Libelle3.Texte()}, {l.Option, 0, true}});
        });
    return Ranges(std::move(v));
}

std::vector<ElementChoixOrientation> EtablissementsProposes(uint32_t orientation, uint32_t specialite,
                                                            uint32_t option, bool restreindre, uint32_t lv1) {
    if (orientation == 0)
        return {};
    // The speciality-option link the option is offered through.
    uint32_t lienOption = 0;
    // Establishments offer an option through its link to one speciality, not through the option
    // alone, so the link's number is needed below. It stays 0 when the pair is not linked.
    if (specialite != 0 && option != 0)
        PourChaque<RelationSpecialiteOption>(UniteRelationsSpecialiteOption(),
                                             [&](uint32_t n, const RelationSpecialiteOption& l) {
                                                 if (l.Specialite == specialite && l.Option == option)
                                                     lienOption = n;
                                             });
    const auto offreOption = [&](uint32_t etab) {
        bool oui = false;
        PourChaque<RelationOptionEtablissementAccueil>(
            UniteRelationsOptionEtablissementAccueil(),
            [&](uint32_t, const RelationOptionEtablissementAccueil& l) {
                // The earlier result is kept once true, as the walk goes on after a match and
                // later links must not undo it.
                oui = oui || (l.RelationSpecialiteOption == lienOption && l.EtablissementAccueil == etab);
            });
        return oui;
    };
    const auto offreSpecialite = [&](uint32_t etab) {
        bool oui = false;
        PourChaque<RelationSpecialiteEtablissementAccueil>(
            UniteRelationsSpecialiteEtablissementAccueil(),
            [&](uint32_t, const RelationSpecialiteEtablissementAccueil& l) {
                oui = oui || (l.Specialite == specialite && l.EtablissementAccueil == etab);
            });
        return oui;
    };
    const auto enseigne = [&](uint32_t etab) {
        bool oui = false;
        PourChaque<RelationEtablissementAccueilLV1>(
            UniteRelationsEtablissementAccueilLV1(), [&](uint32_t, const RelationEtablissementAccueilLV1& l) {
                oui = oui || (l.EtablissementAccueil == etab && l.LV1 == lv1);
            });
        return oui;
    };
    std::vector<std::pair<std::tuple<std::string, std::string>, ElementChoixOrientation>> v;
    PourChaque<RelationOrientationEtablissementAccueil>(
        UniteRelationsOrientationEtablissementAccueil(),
        [&](uint32_t, const RelationOrientationEtablissementAccueil& l) {
            if (l.Orientation != orientation)
                return;
            const std::optional<EtablissementAccueil> e =
                LireEnregistrement<EtablissementAccueil>(l.EtablissementAccueil);
            if (!e)
                return;
            // With both choices made, the establishment must offer that exact pair, and an
            // unlinked pair keeps none. With a speciality alone, it must offer the speciality;
            // with neither, every establishment linked to the orientation is kept. An option
            // without a speciality keeps none.
            const bool garde =
                (specialite != 0 && option != 0)
                    ? lienOption != 0 && offreOption(l.EtablissementAccueil)
                    : option == 0 && (specialite == 0 || offreSpecialite(l.EtablissementAccueil));
            if (!garde)
                return;
            // The language does not remove an establishment, it only clears its display flag, and
            // the row still takes a rank. If the second of three does not teach the language, the
            // ranks stay 1, 2, 3 and only the second is flagged off. Restricting with a language
            // of 0 flags them all off.
            const bool affiche = !restreindre || (lv1 != 0 && enseigne(l.EtablissementAccueil));
            v.push_back({{e->Nom.Texte(), e->Code.Texte()}, {l.EtablissementAccueil, 0, affiche}});
        });
    return Ranges(std::move(v));
}

// The languages follow the order of the links in the table, without sorting; an establishment with
// no readable language gives an empty text.
std::string TexteLanguesEtablissement(uint32_t etablissement) {
    std::string t;
    PourChaque<RelationEtablissementAccueilLV1>(
        UniteRelationsEtablissementAccueilLV1(), [&](uint32_t, const RelationEtablissementAccueilLV1& l) {
            if (l.EtablissementAccueil != etablissement)
                return;
            const std::optional<LV1> langue = LireEnregistrement<LV1>(l.LV1);
            if (!langue)
                return;
            // The comma is added only once the language has been read, so a link to a missing one
            // leaves no stray separator.
            if (!t.empty())
                t += ", ";
            t += langue->Libelle.Texte();
        });
    return t;
}

} // namespace tvl
