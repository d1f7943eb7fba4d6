/*
 * Builds plain value structures from the guidance tables: a pupil with class and options, ordered
 * pupil lists, the tree of orientations offered after a level, and an establishment with its
 * languages. Single records are read by number as optional results, so an absent one gives empty
 * fields, `Existe` false or no row. Relations are found by walking a whole table and filtering it.
 * Nothing is kept between calls.
 */
#include "tables/orientation/ImpressionOrientation.h"

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "tables/UniteTable.h"
#include "tables/orientation/ChoixOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationsEtablissementAccueil.h"
#include "tables/orientation/TvlRelationsFormation.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlMEF.h"

namespace tvl {

namespace {

template <class R, class F> void PourChaqueImpOrientation(TUniteTable& u, F f) {
    // The false keeps the walk going to the last record; a `return` inside `f` ends that record
    // alone. `R` must be the record type of the table behind `u`.
    ParcourirNumeros(u.Table(), [&] {
        f(StockageNumeroRecordCourant(u.Table()), Courant<R>(u));
        return false;
    });
}

uint32_t ClasseAnneeImpOrientation(uint32_t eleve) {
    // The period runs from the first date of the year to the 365th day, 364 days later.
    const double debut = PremiereDateAnneeRelations();
    return LireClasseEleveEntreDates(eleve, debut, debut + 364);
}

} // namespace

EleveImpOrientation LireEleveImpOrientation(uint32_t eleve) {
    EleveImpOrientation r;
    const std::optional<Eleve> e = LireEnregistrement<Eleve>(eleve);
    if (!e) return r;
    r.Existe = true;
    r.Eleve = eleve;
    r.Nom = e->Nom.Texte();
    r.Prenom = e->Prenom.Texte();
    r.Appel = e->Appel != 0;
    if (const std::optional<Mef> m = LireEnregistrement<Mef>(e->AnneeCourante.Mef)) r.Formation = m->Libelle.Texte();
    r.Classe = ClasseAnneeImpOrientation(eleve);
    if (const std::optional<Classe> c = LireEnregistrement<Classe>(r.Classe)) {
        r.NomClasse = c->Nom.Texte();
        r.Niveau = c->Niveau;
        r.GenrePeriodes = c->GenreNotation;
    } else {
        // A class number whose record cannot be read is not passed on, so a nonzero `Classe` comes
        // with the fields read above.
        r.Classe = 0;
    }
    // The current year's options by rank: two at most, none after a subject without label.
    std::vector<std::pair<int32_t, uint32_t>> options;
    PourChaqueImpOrientation<RelationMatiereEleve>(UniteRelationsMatiereEleve(), [&](uint32_t, const RelationMatiereEleve& l) {
        // Year 1 is the current one. The rank goes first in the pair because the sort compares it
        // first, then the subject's number.
        if (l.Eleve == eleve && l.Annee == 1) options.push_back({l.Rang, l.Matiere});
    });
    std::sort(options.begin(), options.end());
    int prises = 0;
    for (const auto& [rang, matiere] : options) {
        const std::optional<Matiere> m = LireEnregistrement<Matiere>(matiere);
        const std::string libelle = m ? m->Libelle.Texte() : std::string();
        // Stops rather than skips: with rank 1 "LATIN", rank 2 without label and rank 3 "GREC",
        // the text is "LATIN".
        if (libelle.empty()) break;
        if (prises > 0) r.Options += ", ";
        r.Options += libelle;
        if (++prises == 2) break;
    }
    return r;
}

std::vector<uint32_t> TrierElevesImpOrientation(const std::vector<uint32_t>& eleves) {
    // The tuple's order is the sort order: class name, surname, first name, then number. A pupil
    // without a class has an empty class name and comes first. Strings compare by character
    // values, so "Zoe" precedes "alain".
    std::vector<std::tuple<std::string, std::string, std::string, uint32_t>> v;
    std::set<uint32_t> vus;
    for (const uint32_t e : eleves) {
        // A pupil given twice is listed once; below, one whose record is missing is left out.
        if (!vus.insert(e).second) continue;
        const EleveImpOrientation l = LireEleveImpOrientation(e);
        if (l.Existe) v.emplace_back(l.NomClasse, l.Nom, l.Prenom, e);
    }
    std::stable_sort(v.begin(), v.end());
    std::vector<uint32_t> r;
    for (const auto& t : v) r.push_back(std::get<3>(t));
    return r;
}

std::vector<uint32_t> ElevesDesClassesImpOrientation(const std::vector<uint32_t>& classes, double debut, double fin) {
    std::vector<uint32_t> r;
    // Shared by the classes, so a pupil of two of them stays at the place given by the first.
    std::set<uint32_t> vus;
    for (const uint32_t c : classes)
        for (const uint32_t e : ElevesDeClasseEntreDates(c, debut, fin))
            if (vus.insert(e).second) r.push_back(e);
    return r;
}

// One code is kept whole, two are cut to 8 characters, three to 5, which bounds the joined forms
// at 19 and 21. "MATHEMATIQUES" and "PHYSIQUE" give "MATHEMAT - PHYSIQUE". When just the second is
// empty, the three-part form applies with a blank middle.
std::string TexteOptionImpOrientation(const std::string& code1, const std::string& code2, const std::string& code3) {
    if (code2.empty() && code3.empty()) return code1;
    if (code3.empty()) return code1.substr(0, 8) + " - " + code2.substr(0, 8);
    return code1.substr(0, 5) + " - " + code2.substr(0, 5) + " - " + code3.substr(0, 5);
}

std::string TexteOptionImpOrientation(uint32_t option) {
    const std::optional<OptionOrientation> o = LireEnregistrement<OptionOrientation>(option);
    return o ? TexteOptionImpOrientation(o->Libelle1.Texte(), o->Libelle2.Texte(), o->Libelle3.Texte()) : std::string();
}

std::vector<OrientationListeImpOrientation> ListeOrientationsImpOrientation(uint32_t niveau) {
    std::vector<OrientationListeImpOrientation> r;
    // Rows keep the order in which the choice functions return them; `Ordre` and `Affiche` are not
    // read here.
    for (const ElementChoixOrientation& o : OrientationsProposeesAuNiveau(niveau)) {
        OrientationListeImpOrientation lo;
        lo.Orientation = o.Element;
        std::string code;
        OrientationCodeDe(o.Element, code);
        lo.Libelle = code;
        for (const ElementChoixOrientation& s : SpecialitesProposees(o.Element)) {
            SpecialiteListeImpOrientation ls;
            ls.Specialite = s.Element;
            if (const auto sp = LireEnregistrement<Specialite>(s.Element)) ls.Libelle = sp->Libelle.Texte();
            for (const ElementChoixOrientation& op : OptionsProposees(s.Element)) {
                OptionListeImpOrientation lop;
                lop.Option = op.Element;
                lop.Texte = TexteOptionImpOrientation(op.Element);
                // The establishments of the speciality-option link, in identifier order.
                std::set<uint32_t> liens;
                // Establishments hang on the link between speciality and option, so the links of
                // this pair are gathered first. This walk and the next run again for each option.
                PourChaqueImpOrientation<RelationSpecialiteOption>(
                    UniteRelationsSpecialiteOption(), [&](uint32_t n, const RelationSpecialiteOption& l) {
                        if (l.Specialite == s.Element && l.Option == op.Element) liens.insert(n);
                    });
                std::vector<std::pair<uint32_t, uint32_t>> etabs;
                std::set<uint32_t> vus;
                PourChaqueImpOrientation<RelationOptionEtablissementAccueil>(
                    UniteRelationsOptionEtablissementAccueil(), [&](uint32_t, const RelationOptionEtablissementAccueil& l) {
                        // The order of the tests matters: an establishment is marked as seen just
                        // for a link of this pair, and one reached through two links is added
                        // once.
                        if (!liens.count(l.RelationSpecialiteOption) || !vus.insert(l.EtablissementAccueil).second) return;
                        if (const auto e = LireEnregistrement<EtablissementAccueil>(l.EtablissementAccueil))
                            etabs.push_back({e->Ident, l.EtablissementAccueil});
                    });
                // Sorts on `Ident`, then on the record number: `Ident` 12 at record 7 and `Ident`
                // 5 at record 9 give 9, 7.
                std::sort(etabs.begin(), etabs.end());
                for (const auto& [ident, n] : etabs) lop.Etablissements.push_back(n);
                ls.Options.push_back(std::move(lop));
            }
            lo.Specialites.push_back(std::move(ls));
        }
        r.push_back(std::move(lo));
    }
    return r;
}

EtablissementImpOrientation LireEtablissementImpOrientation(uint32_t etablissement) {
    EtablissementImpOrientation r;
    const std::optional<EtablissementAccueil> e = LireEnregistrement<EtablissementAccueil>(etablissement);
    if (!e) return r;
    r.Existe = true;
    r.Ident = e->Ident;
    r.Nom = e->Nom.Texte();
    r.Ville = e->Ville.Texte();
    r.Departement = e->Departement.Texte();
    std::vector<std::string> langues;
    PourChaqueImpOrientation<RelationEtablissementAccueilLV1>(
        UniteRelationsEtablissementAccueilLV1(), [&](uint32_t, const RelationEtablissementAccueilLV1& l) {
            if (l.EtablissementAccueil != etablissement) return;
            if (const auto langue = LireEnregistrement<LV1>(l.LV1)) langues.push_back(langue->Libelle.Texte());
        });
    // Sorted so that the text does not depend on the order in which the relations are met.
    std::sort(langues.begin(), langues.end());
    for (const std::string& l : langues) r.Langues += (r.Langues.empty() ? "" : ", ") + l;
    return r;
}

} // namespace tvl
