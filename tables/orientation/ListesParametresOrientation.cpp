/*
 * Reads the guidance reference tables into plain lists for the screens and carries out the edits
 * asked on them, naming rows by record number. The work rests on the current record of each table:
 * a function moves to a row, then the calls that read, test, change or delete act on that row. The
 * edits and tests that move a table's position take a position guard first, since that position is
 * shared with the rest of the program. Writers refuse empty mandatory texts and rows that are gone
 * by returning false or 0, and leave it to the caller to tell the user why. A change of display
 * order goes through one shared routine that hands the existing rank values out again.
 */
#include "tables/orientation/ListesParametresOrientation.h"

#include <algorithm>
#include <cstddef>

#include "foundation/LongSet.h"

#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/orientation/CascadesOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlRelationsEtablissementAccueil.h"
#include "tables/orientation/TvlRelationsFormation.h"
#include "tables/orientation/TvlSecteurDActivite.h"
#include "tables/orientation/TvlZone.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"

namespace tvl {

namespace {

// The options by their labels, the establishments by department and name.
constexpr uint32_t kIndexLibellesOptionListe = 2, kIndexDepartementEtablissement = 3;
// The languages by label, the orientations by code.
constexpr uint32_t kIndexLibelleLangue = 2, kIndexCodeOrientationListe = 2;
// The levels by name.
constexpr uint32_t kIndexNomNiveauListe = 2;
// The rank index of the three ranked tables.
constexpr uint32_t kIndexRangReference = 3;
// The actions by direction, then order.
constexpr uint32_t kIndexSensActionSuivi = 5;

// The four helpers that switch on the kind must agree with each other: a walk of the table given
// here reads its current row through the other three. Zones are the default branch in each, so a
// new kind left out of one switch would silently be treated as a zone.
TUniteTable& UniteReference(ReferenceRangee genre) {
    switch (genre) {
    case ReferenceRangee::Nature:
        return UniteNatures();
    case ReferenceRangee::Secteur:
        return UniteSecteursDActivite();
    default:
        return UniteZones();
    }
}

// Reads whatever row is current in the kind's table, so it has a meaning only after a successful
// move or inside a walk.
std::string LibelleReferenceCourante(ReferenceRangee genre) {
    switch (genre) {
    case ReferenceRangee::Nature:
        return NatureCourante().Libelle.Texte();
    case ReferenceRangee::Secteur:
        return SecteurDActiviteCourant().Libelle.Texte();
    default:
        return ZoneCourante().Libelle.Texte();
    }
}

// Like the label, this is the rank of the current row; the swap below positions the table before
// calling it.
uint32_t RangReferenceCourante(ReferenceRangee genre) {
    switch (genre) {
    case ReferenceRangee::Nature:
        return NatureCourante().Rang;
    case ReferenceRangee::Secteur:
        return SecteurDActiviteCourant().Rang;
    default:
        return ZoneCourante().Rang;
    }
}

// Writes the rank of the current row; the caller has to have moved to the right one just before.
bool DefinirRangReferenceCourante(ReferenceRangee genre, uint32_t rang) {
    switch (genre) {
    case ReferenceRangee::Nature:
        return NaturesDefinirRang(rang);
    case ReferenceRangee::Secteur:
        return SecteursDActiviteDefinirRang(rang);
    default:
        return ZonesDefinirRang(rang);
    }
}

// The values of an order made strictly increasing, so that giving them out again in another order
// changes the order of those rows alone: equal ranks would not tell two rows apart.
std::vector<uint32_t> ValeursCroissantes(std::vector<uint32_t> v) {
    // Each value is raised to at least one more than its predecessor, and never lowered. With 3,
    // 3, 5, 5 the second becomes 4, the third stays 5 and the fourth becomes 6. The loop starts at
    // 1, so an empty or single-value list passes through unchanged.
    for (size_t i = 1; i < v.size(); ++i)
        v[i] = std::max(v[i], v[i - 1] + 1);
    return v;
}

// Rows a and b of a displayed order exchange their places: each row takes the value of its new place,
// written only where it changes.
template <class Lire, class Ecrire>
bool EchangerPlaces(const std::vector<uint32_t>& numeros, std::vector<uint32_t> valeurs, uint32_t a,
                    uint32_t b, Lire lire, Ecrire ecrire) {
    // The values must run parallel to the record numbers, both in displayed order. With rows 10,
    // 11, 12 holding 1, 1, 4, exchanging 10 and 12 gives the order 12, 11, 10 and the values 1, 2,
    // 4: row 12 takes 1, row 11 takes 2 and row 10 takes 4. Row 11 is rewritten too, because its
    // tie had to be broken.
    const auto ia = std::find(numeros.begin(), numeros.end(), a),
               ib = std::find(numeros.begin(), numeros.end(), b);
    // Exchanging a row with itself, or with one that is not in the displayed order, counts as a
    // failure and writes nothing.
    if (a == b || ia == numeros.end() || ib == numeros.end())
        return false;
    // The swap is made on a copy, by offset, because the iterators found above belong to the list
    // received and cannot be used on the copy.
    std::vector<uint32_t> ordre = numeros;
    std::iter_swap(ordre.begin() + (ia - numeros.begin()), ordre.begin() + (ib - numeros.begin()));
    valeurs = ValeursCroissantes(std::move(valeurs));
    // The write stands before the running result in the condition, so one failed row does not stop
    // the following ones from being written. The result is true when every needed write succeeded.
    bool ok = true;
    for (size_t i = 0; i < ordre.size(); ++i)
        if (lire(ordre[i]) != valeurs[i])
            ok = ecrire(ordre[i], valeurs[i]) && ok;
    return ok;
}

// Number 0 means no record and is refused before the storage is asked. After a false result the
// current row must not be read or changed, so callers test it before going on.
bool AllerAuRecord(TUniteTable& unite, uint32_t numero) {
    return unite.Table() && numero != 0 && StockageAllerAuRecord(unite.Table(), numero);
}

} // namespace

// The order is that of the rank index, which is the displayed order that the swap of ranks works
// on. Returning false from the visitor lets the walk go on to the next row.
std::vector<ElementListeOrientation> ReferencesRangees(ReferenceRangee genre) {
    std::vector<ElementListeOrientation> v;
    TUniteTable& u = UniteReference(genre);
    if (!u.Table())
        return v;
    u.Parcourir(kIndexRangReference, [&] {
        v.push_back({StockageNumeroRecordCourant(u.Table()), LibelleReferenceCourante(genre)});
        return false;
    });
    return v;
}

// An empty label is refused before the table is touched. The new row becomes current in its table
// while it is created, hence the guard.
bool CreerReferenceRangee(ReferenceRangee genre, const std::string& libelle) {
    if (libelle.empty())
        return false;
    TPositionSauvee garde(UniteReference(genre).Table());
    switch (genre) {
    case ReferenceRangee::Nature:
        return NaturesCreer(libelle);
    case ReferenceRangee::Secteur:
        return SecteursDActiviteCreer(libelle);
    default:
        return ZonesCreer(libelle);
    }
}

// The current record is copied, its label alone replaced and the whole copy handed back, so the
// rank and the other fields keep their values.
bool RenommerReferenceRangee(ReferenceRangee genre, uint32_t numero, const std::string& libelle) {
    TUniteTable& u = UniteReference(genre);
    if (libelle.empty() || !u.Table())
        return false;
    TPositionSauvee garde(u.Table());
    if (!AllerAuRecord(u, numero))
        return false;
    switch (genre) {
    case ReferenceRangee::Nature: {
        Nature r = NatureCourante();
        r.Libelle.Affecter(libelle);
        return NaturesModifier(r);
    }
    case ReferenceRangee::Secteur: {
        SecteurDActivite r = SecteurDActiviteCourant();
        r.Libelle.Affecter(libelle);
        return SecteursDActiviteModifier(r);
    }
    default: {
        Zone r = ZoneCourante();
        r.Libelle.Affecter(libelle);
        return ZonesModifier(r);
    }
    }
}

// False is also the answer for a missing row or an unavailable table, so it does not prove that
// the row exists. Deletion therefore moves to the row again and tests that separately.
bool ReferenceRangeeUtilisee(ReferenceRangee genre, uint32_t numero) {
    TUniteTable& u = UniteReference(genre);
    if (!u.Table())
        return false;
    TPositionSauvee garde(u.Table());
    if (!AllerAuRecord(u, numero))
        return false;
    switch (genre) {
    case ReferenceRangee::Nature:
        return NaturesEstUtilisee();
    case ReferenceRangee::Secteur:
        return SecteursDActiviteEstUtilise();
    default:
        return ZonesEstUtilisee();
    }
}

// A row in use is refused here, before any deletion is tried.
bool SupprimerReferenceRangee(ReferenceRangee genre, uint32_t numero) {
    TUniteTable& u = UniteReference(genre);
    if (!u.Table() || ReferenceRangeeUtilisee(genre, numero))
        return false;
    // The usage test worked under a guard of its own, so the table has to be moved to the row
    // again before the deletion, which acts on the current row.
    TPositionSauvee garde(u.Table());
    if (!AllerAuRecord(u, numero))
        return false;
    // The deletion calls give no result that is used here, so success is read from the row count:
    // 8 rows before and 7 after is a success, 8 and 8 a refusal.
    const uint32_t avant = u.Compter();
    switch (genre) {
    case ReferenceRangee::Nature:
        NaturesSupprimer();
        break;
    case ReferenceRangee::Secteur:
        SecteursDActiviteSupprimer();
        break;
    default:
        ZonesSupprimer();
        break;
    }
    return u.Compter() < avant;
}

// The two record numbers may be any two rows of the table, not only neighbours; the rows between
// them keep their places.
bool EchangerRangsReferences(ReferenceRangee genre, uint32_t a, uint32_t b) {
    TUniteTable& u = UniteReference(genre);
    if (!u.Table())
        return false;
    TPositionSauvee garde(u.Table());
    // Numbers and ranks are collected in full before anything is written: changing ranks during
    // the walk would alter the very index being walked.
    std::vector<uint32_t> numeros, rangs;
    u.Parcourir(kIndexRangReference, [&] {
        numeros.push_back(StockageNumeroRecordCourant(u.Table()));
        rangs.push_back(RangReferenceCourante(genre));
        return false;
    });
    // Each read and each write moves to its row first, as the exchange goes from one row to
    // another. A row that cannot be reached reads as rank 0, and its write fails.
    return EchangerPlaces(
        numeros, rangs, a, b,
        [&](uint32_t n) { return AllerAuRecord(u, n) ? RangReferenceCourante(genre) : 0u; },
        [&](uint32_t n, uint32_t rang) {
            return AllerAuRecord(u, n) && DefinirRangReferenceCourante(genre, rang);
        });
}

// The order and the leaving out of inspectors come from the agents' own walk. The name is
// formatted for the current agent, so it has to be built inside the visitor.
std::vector<ElementListeOrientation> AgentsPourChoix() {
    std::vector<ElementListeOrientation> v;
    TTableStockage* t = UniteAgents().Table();
    if (!t)
        return v;
    AgentsParcourirSaufInspecteurs(
        [&](void*) {
            ElementListeOrientation e{StockageNumeroRecordCourant(t), {}};
            FormaterNomAgentCourant(2, false, true, e.Libelle);
            v.push_back(std::move(e));
            return false;
        },
        nullptr);
    return v;
}

// Gives at most two names, in rank order. The list is empty when the pupil is missing, has no link
// to a record of guardians, or that record is gone.
std::vector<std::string> ResponsablesPourChoix(uint32_t eleve) {
    std::vector<std::string> v;
    const auto e = LireEnregistrement<Eleve>(eleve);
    if (!e || e->Responsables == 0)
        return v;
    const auto r = LireEnregistrement<Responsables>(e->Responsables);
    if (!r)
        return v;
    // Ranks count from 1 while the array counts from 0, so rank 2 is tested in R[1]. The first is
    // given without a test of his name, so a pupil with a readable record gets at least one entry.
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        // the second only when he has a name
        if (rang == 2 && r->R[1].Nom.Texte().empty())
            break;
        std::string texte;
        FormaterNomResponsableDe(e->Responsables, rang, false, texte);
        v.push_back(std::move(texte));
    }
    return v;
}

// The index holds both directions, so the walk covers the whole table and keeps the rows of the
// one asked. Since it sorts by direction and then order, the rows kept come out in their display
// order.
std::vector<ActionSuiviEditee> ActionsSuiviDuSens(bool envoi) {
    std::vector<ActionSuiviEditee> v;
    TTableStockage* t = UniteActionsDeSuivi().Table();
    if (!t)
        return v;
    UniteActionsDeSuivi().Parcourir(kIndexSensActionSuivi, [&] {
        const ActionDeSuivi& a = ActionDeSuiviCourante();
        // Any non-zero value of the field counts as a sending, which the conversion to bool
        // ensures before the comparison.
        if (bool(a.Envoi) == envoi)
            v.push_back({StockageNumeroRecordCourant(t), a.Code.Texte(), a.Libelle.Texte(),
                         ActionDeSuiviEstPredefinie()});
        return false;
    });
    return v;
}

// The order given is the number of actions of both directions plus one: with 3 sendings and 4
// receptions, the new action gets 8.
bool CreerActionSuivi(bool envoi, const std::string& libelle, const std::string& code) {
    TTableStockage* t = UniteActionsDeSuivi().Table();
    if (!t || libelle.empty())
        return false;
    TPositionSauvee garde(t);
    if (!ActionDeSuiviCreer(libelle, code, ActionsDeSuiviNombre() + 1))
        return false;
    // created as a reception
    return !envoi || ActionDeSuiviModifierEnvoi(1);
}

// The conditions must stay in this order: the test for a predefined action looks at the current
// row, which is the right one only once the move has succeeded. Unlike the label, the code may be
// set to an empty text.
bool ModifierCodeActionSuivi(uint32_t numero, const std::string& code) {
    TPositionSauvee garde(UniteActionsDeSuivi().Table());
    return AllerAuRecord(UniteActionsDeSuivi(), numero) && !ActionDeSuiviEstPredefinie() &&
           ActionDeSuiviModifierCode(code);
}

// Follows the same path as the change of code, with one more refusal: an empty label.
bool ModifierLibelleActionSuivi(uint32_t numero, const std::string& libelle) {
    TPositionSauvee garde(UniteActionsDeSuivi().Table());
    return !libelle.empty() && AllerAuRecord(UniteActionsDeSuivi(), numero) &&
           !ActionDeSuiviEstPredefinie() && ActionDeSuiviModifierLibelle(libelle);
}

// A missing action answers true, so a caller that asks before offering the deletion gets a refusal
// for a row that is gone.
bool ActionSuiviNonSupprimable(uint32_t numero) {
    TPositionSauvee garde(UniteActionsDeSuivi().Table());
    return !AllerAuRecord(UniteActionsDeSuivi(), numero) || ActionDeSuiviEstProtegee();
}

// The protection is tested again here on the current row, so the deletion does not depend on the
// caller having asked first.
bool SupprimerActionSuivi(uint32_t numero) {
    TPositionSauvee garde(UniteActionsDeSuivi().Table());
    if (!AllerAuRecord(UniteActionsDeSuivi(), numero) || ActionDeSuiviEstProtegee())
        return false;
    const uint32_t avant = UniteActionsDeSuivi().Compter();
    ActionDeSuiviSupprimer();
    return UniteActionsDeSuivi().Compter() < avant;
}

// The order has a meaning inside one direction, so a sending and a reception cannot be exchanged.
// The fields are compared as stored, without conversion to bool.
bool EchangerOrdresActionsSuivi(uint32_t a, uint32_t b) {
    TUniteTable& u = UniteActionsDeSuivi();
    if (!u.Table())
        return false;
    TPositionSauvee garde(u.Table());
    const auto ra = LireEnregistrement<ActionDeSuivi>(a), rb = LireEnregistrement<ActionDeSuivi>(b);
    if (!ra || !rb || ra->Envoi != rb->Envoi)
        return false;
    std::vector<uint32_t> numeros, ordres;
    // Only the actions of the direction of the two rows take part; the order values of the other
    // direction are left alone.
    for (const ActionSuiviEditee& e : ActionsSuiviDuSens(ra->Envoi != 0)) {
        numeros.push_back(e.Numero);
        ordres.push_back(LireEnregistrement<ActionDeSuivi>(e.Numero)->Ordre);
    }
    return EchangerPlaces(
        numeros, ordres, a, b, [&](uint32_t n) { return LireEnregistrement<ActionDeSuivi>(n)->Ordre; },
        [&](uint32_t n, uint32_t ordre) { return AllerAuRecord(u, n) && ActionDeSuiviModifierOrdre(ordre); });
}

std::vector<OptionEditee> OptionsParLibelles() {
    std::vector<OptionEditee> v;
    TUniteTable& u = UniteOptions();
    if (!u.Table())
        return v;
    u.Parcourir(kIndexLibellesOptionListe, [&] {
        const OptionOrientation& o = OptionCourante();
        v.push_back({StockageNumeroRecordCourant(u.Table()), o.Libelle1.Texte(), o.Libelle2.Texte(),
                     o.Libelle3.Texte()});
        return false;
    });
    return v;
}

// Counts the entries of the list that have the option. One whose speciality is gone is not
// counted, so the result can be smaller than the list even when every remaining speciality has the
// option.
uint32_t SpecialitesAvecOption(const std::vector<uint32_t>& specialites, uint32_t option) {
    TTableStockage* s = UniteSpecialites().Table();
    TTableStockage* l = UniteRelationsSpecialiteOption().Table();
    if (!s || !l)
        return 0;
    TPositionSauvee gs(s), gl(l);
    uint32_t n = 0;
    // The search for the option starts from the current speciality and moves the table of links,
    // which is why both tables are guarded above and the move comes first.
    for (uint32_t specialite : specialites)
        if (StockageAllerAuRecord(s, specialite) && SpecialiteTrouverOption(option))
            ++n;
    return n;
}

// Works as a three-state box: when every speciality has the option it is withdrawn from them,
// otherwise it is added to those lacking it. With 2 out of 3, a first call links the third and a
// second call withdraws the 3 links. The result tells whether a change was made.
bool BasculerOptionSpecialites(const std::vector<uint32_t>& specialites, uint32_t option) {
    TTableStockage* s = UniteSpecialites().Table();
    TTableStockage* l = UniteRelationsSpecialiteOption().Table();
    if (!s || !l || !LireEnregistrement<OptionOrientation>(option))
        return false;
    // The direction is decided once for the whole list, before any link changes; deciding it again
    // at each speciality would mix additions and withdrawals. A speciality that is gone makes the
    // count fall short, and so leads to additions.
    const bool tous = SpecialitesAvecOption(specialites, option) == specialites.size();
    TPositionSauvee gs(s), gl(l);
    bool change = false;
    for (uint32_t specialite : specialites) {
        if (!StockageAllerAuRecord(s, specialite))
            continue;
        // The search leaves the link found current, and the usage test and the deletion below act
        // on it.
        const bool lie = SpecialiteTrouverOption(option);
        if (!tous && !lie) {
            // The creation stands first in the condition so that it still runs when an earlier
            // speciality has already set the flag.
            change = RelationsSpecialiteOptionCreer(option, specialite) || change;
        } else if (tous && lie && !RelationsSpecialiteOptionEstUtilisee()) {
            // A link in use is skipped without stopping the loop, so a withdrawal can be partial;
            // the option then no longer counts as held by every speciality, and the next call adds
            // it back.
            RelationsSpecialiteOptionSupprimer();
            change = true;
        }
    }
    return change;
}

// The first label is mandatory; the two others may be empty.
bool CreerOptionOrientation(const std::string& libelle1, const std::string& libelle2,
                            const std::string& libelle3) {
    TPositionSauvee garde(UniteOptions().Table());
    return !libelle1.empty() && OptionsCreer(libelle1, libelle2, libelle3);
}

// The three labels are replaced together, so the caller passes back those it does not want to
// change: an empty second or third label erases the stored one.
bool ModifierOptionOrientation(uint32_t numero, const std::string& libelle1, const std::string& libelle2,
                               const std::string& libelle3) {
    TUniteTable& u = UniteOptions();
    if (!u.Table() || libelle1.empty())
        return false;
    TPositionSauvee garde(u.Table());
    if (!AllerAuRecord(u, numero))
        return false;
    OptionOrientation r = OptionCourante();
    r.Libelle1.Affecter(libelle1);
    r.Libelle2.Affecter(libelle2);
    r.Libelle3.Affecter(libelle3);
    return OptionsModifier(r);
}

bool OptionOrientationUtilisee(uint32_t numero) {
    TPositionSauvee garde(UniteOptions().Table());
    return AllerAuRecord(UniteOptions(), numero) && OptionsEstUtilisee();
}

// Options that are gone or in use are left out silently and the remaining ones are deleted in a
// single call; a caller that needs to know which ones stayed has to read the list again.
void SupprimerOptionsOrientation(const std::vector<uint32_t>& options) {
    LongSet ensemble{};
    for (uint32_t o : options)
        if (LireEnregistrement<OptionOrientation>(o) && !OptionOrientationUtilisee(o))
            LongSetAjouter(o, ensemble);
    if (ensemble.Nombre > 0) {
        TPositionSauvee garde(UniteOptions().Table());
        OptionsSupprimerListe(ensemble);
    }
    // Freed on every path, including when no option was kept, because the set is owned by this
    // function.
    LongSetLiberer(ensemble);
}

void SupprimerOptionsOrientationInutilisees() {
    TPositionSauvee garde(UniteOptions().Table());
    OptionsSupprimerInutilisees();
}

std::vector<EtablissementEdite> EtablissementsParDepartement() {
    std::vector<EtablissementEdite> v;
    TUniteTable& u = UniteEtablissementsAccueil();
    if (!u.Table())
        return v;
    u.Parcourir(kIndexDepartementEtablissement, [&] {
        const EtablissementAccueil& e = EtablissementAccueilCourant();
        EtablissementEdite x{StockageNumeroRecordCourant(u.Table()),
                             e.Departement.Texte(),
                             e.Nom.Texte(),
                             e.Ville.Texte(),
                             e.Zone,
                             {}};
        // The zone's number is kept even when its record cannot be read; the label alone then
        // stays empty.
        if (const auto z = LireEnregistrement<Zone>(e.Zone))
            x.LibelleZone = z->Libelle.Texte();
        v.push_back(std::move(x));
        return false;
    });
    return v;
}

bool CreerEtablissementAccueil(const std::string& departement, const std::string& nom,
                               const std::string& ville) {
    TPositionSauvee garde(UniteEtablissementsAccueil().Table());
    return !nom.empty() && EtablissementsAccueilCreer("", nom, departement, ville);
}

// Takes the row in the form the list gives it, so a caller can change one field and hand the whole
// back. The zone's label is not written: it belongs to the zone's own record.
bool ModifierEtablissementAccueil(const EtablissementEdite& e) {
    TUniteTable& u = UniteEtablissementsAccueil();
    if (!u.Table() || e.Nom.empty())
        return false;
    TPositionSauvee garde(u.Table());
    if (!AllerAuRecord(u, e.Numero))
        return false;
    // Zone 0 means none and is accepted; any other number must be that of an existing zone, so
    // that no link to a missing row is stored.
    if (e.Zone != 0 && !LireEnregistrement<Zone>(e.Zone))
        return false;
    EtablissementAccueil r = EtablissementAccueilCourant();
    r.Departement.Affecter(e.Departement);
    r.Nom.Affecter(e.Nom);
    r.Ville.Affecter(e.Ville);
    r.Zone = e.Zone;
    return EtablissementsAccueilModifier(r);
}

std::vector<ElementListeOrientation> LanguesParLibelle() {
    std::vector<ElementListeOrientation> v;
    TUniteTable& u = UniteLV1s();
    if (!u.Table())
        return v;
    u.Parcourir(kIndexLibelleLangue, [&] {
        v.push_back({StockageNumeroRecordCourant(u.Table()), LV1Courante().Libelle.Texte()});
        return false;
    });
    return v;
}

bool CreerLangue(const std::string& libelle) {
    TPositionSauvee garde(UniteLV1s().Table());
    return !libelle.empty() && LV1sCreer(libelle);
}

bool RenommerLangue(uint32_t numero, const std::string& libelle) {
    TUniteTable& u = UniteLV1s();
    if (!u.Table() || libelle.empty())
        return false;
    TPositionSauvee garde(u.Table());
    if (!AllerAuRecord(u, numero))
        return false;
    LV1 r = LV1Courante();
    r.Libelle.Affecter(libelle);
    return LV1sModifier(r);
}

// No usage test is made before the call; whether the language went is read from the row count.
bool SupprimerLangue(uint32_t numero) {
    TUniteTable& u = UniteLV1s();
    if (!u.Table())
        return false;
    TPositionSauvee garde(u.Table());
    if (!AllerAuRecord(u, numero))
        return false;
    const uint32_t avant = u.Compter();
    LV1sSupprimer();
    return u.Compter() < avant;
}

std::vector<OrientationEditee> OrientationsParCode() {
    std::vector<OrientationEditee> v;
    TUniteTable& u = UniteOrientations();
    if (!u.Table())
        return v;
    u.Parcourir(kIndexCodeOrientationListe, [&] {
        v.push_back({StockageNumeroRecordCourant(u.Table()), OrientationCourante().Code.Texte(),
                     OrientationCourante().Cycle});
        return false;
    });
    return v;
}

// The walk starts from the current orientation and moves the specialities, hence a guard on each
// table. The list is handed to the visitor through the untyped pointer, as its lambda captures
// nothing.
std::vector<ElementListeOrientation> SpecialitesDeLOrientation(uint32_t orientation) {
    std::vector<ElementListeOrientation> v;
    TTableStockage* o = UniteOrientations().Table();
    TTableStockage* s = UniteSpecialites().Table();
    if (!o || !s || orientation == 0)
        return v;
    TPositionSauvee go(o), gs(s);
    if (!StockageAllerAuRecord(o, orientation))
        return v;
    OrientationParcourirSpecialites(
        [](void* d) {
            static_cast<std::vector<ElementListeOrientation>*>(d)->push_back(
                {StockageNumeroRecordCourant(UniteSpecialites().Table()),
                 SpecialiteCourante().Libelle.Texte()});
            return false;
        },
        &v);
    return v;
}

// Goes through the options in label order and asks for each whether the speciality has it, which
// gives the result in label order rather than in that of the links.
std::vector<OptionDeSpecialite> OptionsDeLaSpecialite(uint32_t specialite) {
    std::vector<OptionDeSpecialite> v;
    TTableStockage* s = UniteSpecialites().Table();
    TTableStockage* l = UniteRelationsSpecialiteOption().Table();
    if (!s || !l || specialite == 0)
        return v;
    TPositionSauvee gs(s), gl(l);
    if (!StockageAllerAuRecord(s, specialite))
        return v;
    for (const OptionEditee& o : OptionsParLibelles()) {
        if (!SpecialiteTrouverOption(o.Numero))
            continue;
        std::string texte;
        OptionLibelleCompletDe(o.Numero, texte);
        // The first number is that of the link between speciality and option, left current by the
        // search, and the second that of the option. The establishment offers take the link's
        // number for an option, not the option's own.
        v.push_back({StockageNumeroRecordCourant(l), o.Numero, texte});
    }
    return v;
}

namespace {

// The establishment and the item of an offer made current; the offer's link current when it exists.
bool SurOffre(OffreEtablissement genre, uint32_t etablissement, uint32_t element) {
    if (!AllerAuRecord(UniteEtablissementsAccueil(), etablissement) || element == 0)
        return false;
    switch (genre) {
    case OffreEtablissement::Langue:
        return EtablissementAccueilTrouverLV1(element);
    case OffreEtablissement::Orientation:
        // An orientation is searched from its own side, so it has to be made current first; the
        // other kinds are searched from the establishment.
        return AllerAuRecord(UniteOrientations(), element) &&
               OrientationTrouverEtablissementAccueil(etablissement);
    case OffreEtablissement::Specialite:
        return EtablissementAccueilTrouverSpecialite(element);
    default:
        return EtablissementAccueilTrouverOption(element);
    }
}

} // namespace

// A pure question: the guards cover the establishment, the orientations and the four link tables,
// one for each kind of offer.
bool EtablissementOffre(OffreEtablissement genre, uint32_t etablissement, uint32_t element) {
    if (!UniteEtablissementsAccueil().Table())
        return false;
    TPositionSauvee ge(UniteEtablissementsAccueil().Table()), go(UniteOrientations().Table()),
        gl(UniteRelationsEtablissementAccueilLV1().Table()),
        gro(UniteRelationsOrientationEtablissementAccueil().Table()),
        grs(UniteRelationsSpecialiteEtablissementAccueil().Table()),
        gra(UniteRelationsOptionEtablissementAccueil().Table());
    return SurOffre(genre, etablissement, element);
}

// Withdraws the offer when it exists and creates it otherwise. More tables are guarded than for
// the question above, because an offer can bring others with it. An offer in use is not withdrawn
// and gives false.
bool BasculerOffreEtablissement(OffreEtablissement genre, uint32_t etablissement, uint32_t element) {
    if (!UniteEtablissementsAccueil().Table())
        return false;
    TPositionSauvee ge(UniteEtablissementsAccueil().Table()), go(UniteOrientations().Table()),
        gs(UniteSpecialites().Table()), gopt(UniteOptions().Table()),
        glo(UniteRelationsSpecialiteOption().Table()), gl(UniteRelationsEtablissementAccueilLV1().Table()),
        gro(UniteRelationsOrientationEtablissementAccueil().Table()),
        grs(UniteRelationsSpecialiteEtablissementAccueil().Table()),
        gra(UniteRelationsOptionEtablissementAccueil().Table());
    // The search below also answers false for a missing establishment, which would be taken for an
    // offer to create; this test keeps links from being made to a row that is gone.
    if (!LireEnregistrement<EtablissementAccueil>(etablissement))
        return false;
    if (SurOffre(genre, etablissement, element)) {
        switch (genre) {
        case OffreEtablissement::Langue:
            if (RelationsEtablissementAccueilLV1EstUtilisee())
                return false;
            RelationsEtablissementAccueilLV1Supprimer();
            return true;
        case OffreEtablissement::Orientation:
            if (RelationsOrientationEtablissementAccueilEstUtilisee())
                return false;
            RelationsOrientationEtablissementAccueilSupprimer();
            return true;
        case OffreEtablissement::Specialite:
            if (RelationsSpecialiteEtablissementAccueilEstUtilisee())
                return false;
            RelationsSpecialiteEtablissementAccueilSupprimer();
            return true;
        default:
            if (RelationsOptionEtablissementAccueilEstUtilisee())
                return false;
            RelationsOptionEtablissementAccueilSupprimer();
            return true;
        }
    }
    // offering a speciality or an option offers what it belongs to
    auto offrirOrientation = [&](uint32_t orientation) {
        if (orientation != 0 && !SurOffre(OffreEtablissement::Orientation, etablissement, orientation))
            RelationsOrientationEtablissementAccueilCreer(orientation, etablissement);
    };
    // A speciality already offered is not an error: the function goes on to its orientation, which
    // may still be lacking. False means that the speciality is gone or that its link could not be
    // made.
    auto offrirSpecialite = [&](uint32_t specialite) {
        const auto s = LireEnregistrement<Specialite>(specialite);
        if (!s)
            return false;
        if (!SurOffre(OffreEtablissement::Specialite, etablissement, specialite) &&
            !RelationsSpecialiteEtablissementAccueilCreer(specialite, etablissement))
            return false;
        offrirOrientation(s->Orientation);
        return true;
    };
    switch (genre) {
    case OffreEtablissement::Langue:
        // The creation calls do not share one argument order: the establishment comes first for a
        // language and second for the three other kinds.
        return RelationsEtablissementAccueilLV1Creer(etablissement, element);
    case OffreEtablissement::Orientation:
        return RelationsOrientationEtablissementAccueilCreer(element, etablissement);
    case OffreEtablissement::Specialite:
        return offrirSpecialite(element);
    default: {
        // The element is the link between a speciality and an option. If link 40 joins an option
        // to speciality 7 of orientation 3, the call offers 40, then 7 and 3 where they are
        // lacking. The result reports on the option itself, not on what it brings along.
        const auto lien = LireEnregistrement<RelationSpecialiteOption>(element);
        if (!lien || !RelationsOptionEtablissementAccueilCreer(element, etablissement))
            return false;
        offrirSpecialite(lien->Specialite);
        return true;
    }
    }
}

bool EtablissementAccueilUtilise(uint32_t numero) {
    TPositionSauvee garde(UniteEtablissementsAccueil().Table());
    return AllerAuRecord(UniteEtablissementsAccueil(), numero) && EtablissementsAccueilEstUtilise();
}

// An establishment in use is kept. The usage test ends with its own guard, so the row is looked
// for again before the deletion.
bool SupprimerEtablissementAccueil(uint32_t numero) {
    TUniteTable& u = UniteEtablissementsAccueil();
    if (!u.Table() || EtablissementAccueilUtilise(numero))
        return false;
    TPositionSauvee garde(u.Table());
    if (!AllerAuRecord(u, numero))
        return false;
    const uint32_t avant = u.Compter();
    EtablissementsAccueilSupprimer();
    return u.Compter() < avant;
}

// Levels without a name are skipped, and returning false for them lets the walk go on. The label
// is asked of the current level, so it has to be built inside the visitor.
std::vector<NiveauEdite> NiveauxParNom() {
    std::vector<NiveauEdite> v;
    TUniteTable& u = UniteNiveaux();
    if (!u.Table())
        return v;
    u.Parcourir(kIndexNomNiveauListe, [&] {
        const Niveau& n = NiveauCourant();
        if (n.Nom.Texte().empty())
            return false;
        NiveauEdite e{StockageNumeroRecordCourant(u.Table()), {}, n.Modifiable != 0};
        NiveauDonnerLibelle(true, e.Libelle);
        v.push_back(std::move(e));
        return false;
    });
    return v;
}

bool CreerNiveauOrientation(const std::string& nom) {
    // the table says why it refuses: the screen says it its own way
    if (nom.empty() || NiveauParLibelle(nom) != 0)
        return false;
    TPositionSauvee garde(UniteNiveaux().Table());
    return NiveauxCreer(nom, true);
}

// A name held by another level is refused, but the level's own name is accepted: level 12 can be
// given its present name again, while a name held by level 15 gives false.
bool RenommerNiveauOrientation(uint32_t numero, const std::string& nom) {
    TUniteTable& u = UniteNiveaux();
    if (!u.Table() || nom.empty() || !NiveauEstModifiable(numero))
        return false;
    const uint32_t homonyme = NiveauParLibelle(nom);
    if (homonyme != 0 && homonyme != numero)
        return false;
    TPositionSauvee garde(u.Table());
    return AllerAuRecord(u, numero) && NiveauRenommer(nom);
}

// A level that is gone gives the same answer as one that may not be modified. The last test looks
// at the current level, so it relies on the move made in the first condition.
SuppressionNiveau SuppressionNiveauPermise(uint32_t numero) {
    TUniteTable& u = UniteNiveaux();
    TPositionSauvee garde(u.Table());
    if (!AllerAuRecord(u, numero) || !NiveauEstModifiable(numero))
        return SuppressionNiveau::Standard;
    return NiveauNonSupprimable() ? SuppressionNiveau::Utilise : SuppressionNiveau::Permise;
}

// Asks for the permission itself, then moves to the level again, as the permission was worked out
// under a separate guard.
bool SupprimerNiveauOrientation(uint32_t numero) {
    TUniteTable& u = UniteNiveaux();
    if (SuppressionNiveauPermise(numero) != SuppressionNiveau::Permise)
        return false;
    TPositionSauvee garde(u.Table());
    return AllerAuRecord(u, numero) && NiveauSupprimer();
}

std::string ClassesDuNiveau(uint32_t niveau) {
    std::string texte;
    if (niveau != 0)
        NiveauListerClasses(niveau, texte);
    return texte;
}

// Goes through the orientations in code order and keeps those linked to the level, so the list
// follows the codes. The level must stay current throughout, as each search starts from it.
std::vector<LienNiveauEdite> OrientationsDuNiveau(uint32_t niveau) {
    std::vector<LienNiveauEdite> v;
    if (niveau == 0 || !UniteRelationsOrientationNiveau().Table())
        return v;
    TPositionSauvee gr(UniteRelationsOrientationNiveau().Table()), gn(UniteNiveaux().Table());
    if (!AllerAuRecord(UniteNiveaux(), niveau))
        return v;
    for (const OrientationEditee& o : OrientationsParCode()) {
        if (!NiveauTrouverOrientation(o.Numero))
            continue;
        // The nature belongs to the link, which the search has just made current, and not to the
        // orientation: one orientation can have different natures at two levels. The label stays
        // empty when the nature cannot be read.
        LienNiveauEdite l{o.Numero, RelationOrientationNiveauCourante().Nature, {}};
        if (const auto n = LireEnregistrement<Nature>(l.Nature))
            l.LibelleNature = n->Libelle.Texte();
        v.push_back(std::move(l));
    }
    return v;
}

// Both ends must exist before the link is made. The nature passed is 0, none, and the result comes
// from looking the link up afterwards.
bool LierOrientationNiveau(uint32_t orientation, uint32_t niveau) {
    if (!LireEnregistrement<Orientation>(orientation) || !LireEnregistrement<Niveau>(niveau))
        return false;
    TPositionSauvee gr(UniteRelationsOrientationNiveau().Table());
    RelationsOrientationNiveauAffecter(orientation, niveau, 0);
    return RelationsOrientationNiveauTrouver(orientation, niveau);
}

// False covers both an unused link and one that does not exist; the removal below tells them apart
// with a search of its own.
bool LienNiveauUtilise(uint32_t orientation, uint32_t niveau) {
    TPositionSauvee gr(UniteRelationsOrientationNiveau().Table()), gn(UniteNiveaux().Table());
    return AllerAuRecord(UniteNiveaux(), niveau) && RelationsOrientationNiveauTrouver(orientation, niveau) &&
           RelationsOrientationNiveauEstUtilisee();
}

// Success is judged by searching for the pair again after the deletion, so a link that is still
// there gives false.
bool DelierOrientationNiveau(uint32_t orientation, uint32_t niveau) {
    if (LienNiveauUtilise(orientation, niveau))
        return false;
    TPositionSauvee gr(UniteRelationsOrientationNiveau().Table());
    if (!RelationsOrientationNiveauTrouver(orientation, niveau))
        return false;
    RelationsOrientationNiveauSupprimer();
    return !RelationsOrientationNiveauTrouver(orientation, niveau);
}

// Nature 0 takes the nature away and needs no record; another number must exist. The link itself
// has to exist already, as none is created here.
bool DonnerNatureLienNiveau(uint32_t orientation, uint32_t niveau, uint32_t nature) {
    if (nature != 0 && !LireEnregistrement<Nature>(nature))
        return false;
    TPositionSauvee gr(UniteRelationsOrientationNiveau().Table());
    if (!RelationsOrientationNiveauTrouver(orientation, niveau))
        return false;
    RelationOrientationNiveau r = RelationOrientationNiveauCourante();
    r.Nature = nature;
    return RelationsOrientationNiveauModifier(r);
}

bool CreerOrientationReference(const std::string& code, uint8_t cycle) {
    TPositionSauvee garde(UniteOrientations().Table());
    return !code.empty() && OrientationsCreer(code, cycle);
}

// Code and cycle are written together, so a change of one needs the present value of the other.
bool ModifierOrientationReference(uint32_t numero, const std::string& code, uint8_t cycle) {
    TUniteTable& u = UniteOrientations();
    if (!u.Table() || code.empty())
        return false;
    TPositionSauvee garde(u.Table());
    if (!AllerAuRecord(u, numero))
        return false;
    Orientation r = OrientationCourante();
    r.Code.Affecter(code);
    r.Cycle = cycle;
    return OrientationsModifier(r);
}

bool OrientationReferenceUtilisee(uint32_t numero) {
    TPositionSauvee garde(UniteOrientations().Table());
    return AllerAuRecord(UniteOrientations(), numero) && OrientationsEstUtilisee();
}

// An orientation in use is refused; otherwise the row count before and after tells whether the
// deletion took place.
bool SupprimerOrientationReference(uint32_t numero) {
    TUniteTable& u = UniteOrientations();
    if (!u.Table() || OrientationReferenceUtilisee(numero))
        return false;
    TPositionSauvee garde(u.Table());
    if (!AllerAuRecord(u, numero))
        return false;
    const uint32_t avant = u.Compter();
    OrientationsSupprimer();
    return u.Compter() < avant;
}

// The list of specialities is complete before the sectors are read, so these reads do not take
// place inside the walk. A speciality without a readable sector keeps an empty sector label.
std::vector<SpecialiteEditee> SpecialitesEditees(uint32_t orientation) {
    std::vector<SpecialiteEditee> v;
    for (const ElementListeOrientation& e : SpecialitesDeLOrientation(orientation)) {
        SpecialiteEditee s{e.Numero, e.Libelle, 0, {}};
        if (const auto r = LireEnregistrement<Specialite>(e.Numero))
            s.Secteur = r->Secteur;
        if (const auto x = LireEnregistrement<SecteurDActivite>(s.Secteur))
            s.LibelleSecteur = x->Libelle.Texte();
        v.push_back(std::move(s));
    }
    return v;
}

// Returns the record number of the new speciality, or 0 when nothing was created, so the caller
// can select it at once.
uint32_t CreerSpecialiteOrientation(uint32_t orientation, const std::string& libelle) {
    TUniteTable& u = UniteSpecialites();
    if (!u.Table() || libelle.empty() || !LireEnregistrement<Orientation>(orientation))
        return 0;
    TPositionSauvee garde(u.Table());
    // The number is read from the current row straight after the creation, while the guard still
    // holds; once the function has returned, the table no longer has to stand on the new row.
    return SpecialitesCreer(libelle, orientation) ? StockageNumeroRecordCourant(u.Table()) : 0;
}

bool RenommerSpecialiteOrientation(uint32_t numero, const std::string& libelle) {
    TUniteTable& u = UniteSpecialites();
    if (!u.Table() || libelle.empty())
        return false;
    TPositionSauvee garde(u.Table());
    if (!AllerAuRecord(u, numero))
        return false;
    Specialite r = SpecialiteCourante();
    r.Libelle.Affecter(libelle);
    return SpecialitesModifier(r);
}

// Sector 0 takes the sector away; another number must be that of an existing one. The label is
// carried over unchanged by the copy of the record.
bool DonnerSecteurSpecialite(uint32_t numero, uint32_t secteur) {
    TUniteTable& u = UniteSpecialites();
    if (!u.Table() || (secteur != 0 && !LireEnregistrement<SecteurDActivite>(secteur)))
        return false;
    TPositionSauvee garde(u.Table());
    if (!AllerAuRecord(u, numero))
        return false;
    Specialite r = SpecialiteCourante();
    r.Secteur = secteur;
    return SpecialitesModifier(r);
}

bool SpecialiteOrientationUtilisee(uint32_t numero) {
    TPositionSauvee garde(UniteSpecialites().Table());
    return AllerAuRecord(UniteSpecialites(), numero) && SpecialitesEstUtilisee();
}

// Same order of steps as for an orientation: refuse when in use, move to the row again, delete,
// then compare the counts.
bool SupprimerSpecialiteOrientation(uint32_t numero) {
    TUniteTable& u = UniteSpecialites();
    if (!u.Table() || SpecialiteOrientationUtilisee(numero))
        return false;
    TPositionSauvee garde(u.Table());
    if (!AllerAuRecord(u, numero))
        return false;
    const uint32_t avant = u.Compter();
    SpecialitesSupprimer();
    return u.Compter() < avant;
}

// Gives the options held by at least one of the specialities, in label order and each once. If one
// speciality has options 1 and 2 and another 2 and 3, option 2 appears a single time. Each option
// is tested against the whole list, so the cost grows with both counts.
std::vector<uint32_t> OptionsDesSpecialites(const std::vector<uint32_t>& specialites) {
    std::vector<uint32_t> v;
    if (specialites.empty())
        return v;
    for (const OptionEditee& o : OptionsParLibelles())
        if (SpecialitesAvecOption(specialites, o.Numero) > 0)
            v.push_back(o.Numero);
    return v;
}

} // namespace tvl
