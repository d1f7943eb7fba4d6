/*
 * Works out which letter each punishment or sanction calls for, shows that as window rows, gathers
 * the records into one group per pupil and template, and marks a group's records once its letter
 * has left. Rows and groups both read the records through LireFiche, so they agree on what counts
 * as having no template. ChoisirModeleLigne keeps the user's choices in a ChoixLettresDiscipline,
 * which GrouperCourriersDiscipline and then ConclureGroupeCourrierDiscipline read. Both must
 * receive the same choices, since the second writes into the records the template the first
 * grouped them under.
 */
#include "tables/communication/PublipostageDiscipline.h"

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "tables/communication/ModelesLancement.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

namespace {
namespace publipostagediscipline {

// What the rows and the groups read of one record.
struct FicheLettreDiscipline {
    uint32_t Numero = 0, Eleve = 0, LettreType = 0, Nature = 0;
    uint8_t GenreNature = 0;
};

// Gives nullopt when the record itself cannot be read, and callers then leave it out. A sanction
// has no nature here and keeps Nature and GenreNature at 0.
std::optional<FicheLettreDiscipline> LireFiche(GenrePublipostageDiscipline genre, uint32_t numero) {
    std::optional<FicheLettreDiscipline> f;
    if (genre == GenrePublipostageDiscipline::Punitions) {
        if (const auto p = LireEnregistrement<Punition>(numero)) {
            f = FicheLettreDiscipline{numero, p->Eleve, p->LettreType, p->Nature, 0};
            if (const auto n = p->Nature ? LireEnregistrement<NaturePunition>(p->Nature) : std::nullopt) f->GenreNature = n->Genre;
        }
    } else if (const auto s = LireEnregistrement<Sanction>(numero)) {
        f = FicheLettreDiscipline{numero, s->Eleve, s->LettreType, 0, 0};
    }
    // A template that cannot be read becomes 0 here, once, so the record counts as one to choose
    // for in the rows and in the groups alike.
    if (f && f->LettreType != 0 && !LireEnregistrement<LettreType>(f->LettreType)) f->LettreType = 0;
    return f;
}

// Sorting and removing duplicates gives record-number order whatever the order of the selection:
// {7, 3, 7} is read as 3, then 7. The order of the groups, and a record's single place in its
// group, rest on this.
std::vector<FicheLettreDiscipline> LireFiches(GenrePublipostageDiscipline genre, const std::vector<uint32_t>& enregistrements) {
    std::vector<uint32_t> numeros = enregistrements;
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    std::vector<FicheLettreDiscipline> fiches;
    for (const uint32_t n : numeros)
        if (const std::optional<FicheLettreDiscipline> f = LireFiche(genre, n)) fiches.push_back(*f);
    return fiches;
}

// The record's own template wins over the choice made for its kind. The bound on GenreNature
// protects the five-entry ParGenre array: a kind of 5 or more gets 0, no template.
uint32_t ModeleAUtiliser(GenrePublipostageDiscipline genre, const FicheLettreDiscipline& f, const ChoixLettresDiscipline& choix) {
    if (f.LettreType != 0) return f.LettreType;
    if (genre == GenrePublipostageDiscipline::Sanctions) return choix.Sanctions;
    return f.GenreNature < 5 ? choix.ParGenre[f.GenreNature] : 0;
}

std::string Couper(const std::string& t, size_t n) { return t.size() > n ? t.substr(0, n) : t; }

// Both the sort order and the identity of a row: two rows with equal keys are taken as the same
// row. The tuple holds references into l, so it must not outlive it.
auto Cle(const LigneModeleCourrier& l) { return std::tie(l.Nature, l.LettreType, l.Libelle); }

} // namespace publipostagediscipline
} // namespace

using namespace publipostagediscipline;

std::string LibelleModeleAChoisir() { return Couper(TraduireCle("EcnLancementPublipostageAChoisir"), 40); }

std::vector<LigneModeleCourrier> ConstruireLignesModeleCourrier(GenrePublipostageDiscipline genre, const std::vector<uint32_t>& enregistrements) {
    const bool punitions = genre == GenrePublipostageDiscipline::Punitions;
    const std::vector<FicheLettreDiscipline> fiches = LireFiches(genre, enregistrements);
    std::vector<LigneModeleCourrier> lignes;
    // Keeps the rows sorted at each insertion and drops one whose key is already there, so several
    // records of one nature and template give a single row, and their nature a single heading.
    const auto inserer = [&](LigneModeleCourrier l) {
        const auto ou = std::lower_bound(lignes.begin(), lignes.end(), l, [](const auto& a, const auto& b) { return Cle(a) < Cle(b); });
        if (ou != lignes.end() && Cle(*ou) == Cle(l)) return;
        lignes.insert(ou, std::move(l));
    };
    for (const FicheLettreDiscipline& f : fiches) {
        LigneModeleCourrier l;
        if (f.LettreType != 0) {
            // The result is dereferenced untested because LireFiche has already set to 0 a
            // template that could not be read.
            l.Libelle = Couper(LireEnregistrement<LettreType>(f.LettreType)->Libelle.Texte(), 40);
            l.LibelleGenre = Couper(ModeleLancementCategorie(f.LettreType), 30);
            l.LettreType = f.LettreType;
        } else {
            l.Libelle = LibelleModeleAChoisir();
        }
        if (punitions) {
            l.Nature = f.Nature;
            l.GenreNature = f.GenreNature;
        }
        inserer(l);
        if (!punitions) continue;
        LigneModeleCourrier titre;
        const std::optional<NaturePunition> n = f.Nature ? LireEnregistrement<NaturePunition>(f.Nature) : std::nullopt;
        // The leading space puts the heading first in its nature. It shares LettreType 0 with the
        // row to choose, so the label decides, and a space sorts before letters. Nature 3 with
        // template 12 gives the heading (3, 0), the row to choose (3, 0), then the template's row
        // (3, 12).
        titre.Libelle = Couper(" " + (n ? n->Nom.Texte() : std::string()), 40);
        titre.Nature = f.Nature;
        titre.GenreNature = f.GenreNature;
        titre.EstTitre = true;
        inserer(titre);
    }
    // A row counts the pupils of its nature's kind with its template: the template chosen for a
    // row to choose serves the whole kind, so its rows tell how many pupils that choice reaches.
    for (LigneModeleCourrier& l : lignes) {
        if (l.EstTitre) continue;
        // A set, so that a pupil with several matching records counts once. If natures 3 and 4 are
        // both of kind 1 and two pupils have one record without template each, one per nature,
        // both rows to choose show 2.
        std::set<uint32_t> eleves;
        for (const FicheLettreDiscipline& f : fiches)
            if (f.LettreType == l.LettreType && (!punitions || f.GenreNature == l.GenreNature)) eleves.insert(f.Eleve);
        l.Nombre = int32_t(eleves.size());
    }
    return lignes;
}

uint32_t CategoriesChoixDiscipline(GenrePublipostageDiscipline genre, uint8_t genreNature) {
    if (genre == GenrePublipostageDiscipline::Sanctions) return 512;
    // the kinds' letter categories: 5 exclusion, 4 detention, 6 community work, 3 extra homework,
    // 7 other; 8 the recap, offered for all
    static constexpr uint8_t kCategorie[5] = {5, 4, 6, 3, 7};
    // Bit 8 is set whatever the kind; detention, kind 1, adds bit 4 and gives 256 + 16 = 272. A
    // kind of 5 or more gets bit 8 alone instead of reading past the table.
    return 256u | (genreNature < 5 ? 1u << kCategorie[genreNature] : 0u);
}

bool ChoisirModeleLigne(GenrePublipostageDiscipline genre, std::vector<LigneModeleCourrier>& lignes, size_t indice, uint32_t lettreType,
                        ChoixLettresDiscipline& choix) {
    if (indice >= lignes.size() || lignes[indice].EstTitre || lignes[indice].LettreType != 0) return false;
    const bool punitions = genre == GenrePublipostageDiscipline::Punitions;
    const uint8_t genreNature = lignes[indice].GenreNature;
    if (punitions && genreNature >= 5) return false;
    const std::optional<LettreType> t = lettreType ? LireEnregistrement<LettreType>(lettreType) : std::nullopt;
    // A template number that cannot be read is handled like 0: the choice is taken back and the
    // rows return to the label to choose.
    const uint32_t retenu = t ? lettreType : 0;
    (punitions ? choix.ParGenre[genreNature] : choix.Sanctions) = retenu;
    // the other rows to choose of the kind get the same template: show it on them too
    for (LigneModeleCourrier& l : lignes) {
        // LettreType stays 0 on these rows even when they show a template, which is what leaves
        // them open to another choice; only the labels change.
        if (l.EstTitre || l.LettreType != 0 || (punitions && l.GenreNature != genreNature)) continue;
        l.Libelle = t ? Couper(t->Libelle.Texte(), 40) : LibelleModeleAChoisir();
        l.LibelleGenre = t ? Couper(ModeleLancementCategorie(retenu), 30) : std::string();
    }
    return true;
}

bool UneLigneAvecModele(const std::vector<LigneModeleCourrier>& lignes) {
    const std::string aChoisir = LibelleModeleAChoisir();
    // Labels are compared, not LettreType, because a row given a template by ChoisirModeleLigne
    // still has LettreType 0.
    return std::any_of(lignes.begin(), lignes.end(), [&](const LigneModeleCourrier& l) { return !l.EstTitre && l.Libelle != aChoisir; });
}

uint32_t LettreTypeAPubliposter(GenrePublipostageDiscipline genre, uint32_t enregistrement, const ChoixLettresDiscipline& choix) {
    const std::optional<FicheLettreDiscipline> f = LireFiche(genre, enregistrement);
    return f ? ModeleAUtiliser(genre, *f, choix) : 0;
}

std::vector<GroupeCourrierDiscipline> GrouperCourriersDiscipline(GenrePublipostageDiscipline genre, const std::vector<uint32_t>& enregistrements,
                                                               const ChoixLettresDiscipline& choix, bool sansModele) {
    std::vector<GroupeCourrierDiscipline> groupes;
    // a record joins the group of its pupil and template to use, whether that template is its own
    // or the one chosen for its kind
    for (const FicheLettreDiscipline& f : LireFiches(genre, enregistrements)) {
        const uint32_t modele = ModeleAUtiliser(genre, f, choix);
        if (modele == 0 && !sansModele) continue;
        // With template 5 chosen for detention, a pupil's record 10 holding template 5 and his
        // detention 12 holding none end in one group: Enregistrements {10, 12}, SansModele {12}.
        auto g = std::find_if(groupes.begin(), groupes.end(),
                              [&](const GroupeCourrierDiscipline& x) { return x.Eleve == f.Eleve && x.LettreType == modele; });
        if (g == groupes.end()) {
            groupes.push_back({});
            // The insertion may move the vector's storage, so the iterator is taken again from the
            // new end.
            g = groupes.end() - 1;
            g->Eleve = f.Eleve;
            g->LettreType = modele;
        }
        g->Enregistrements.push_back(f.Numero);
        if (f.LettreType == 0) g->SansModele.push_back(f.Numero);
        if (genre == GenrePublipostageDiscipline::Punitions && f.GenreNature < 5) g->ParGenre[f.GenreNature].push_back(f.Numero);
    }
    return groupes;
}

void ConclureGroupeCourrierDiscipline(GenrePublipostageDiscipline genre, const GroupeCourrierDiscipline& groupe, const ChoixLettresDiscipline& choix,
                                     bool parti) {
    if (!parti || groupe.Enregistrements.empty()) return;
    LongSet tous, sans;
    LongSetInitialiser(tous);
    LongSetInitialiser(sans);
    for (const uint32_t n : groupe.Enregistrements) LongSetAjouter(n, tous);
    for (const uint32_t n : groupe.SansModele) LongSetAjouter(n, sans);
    if (genre == GenrePublipostageDiscipline::Punitions) {
        PunitionsModifierEtatCourrierEnvoyeDuTableau(tous, 1);
        // The choices are passed whole because one group can mix kinds for which the same template
        // was chosen.
        if (sans.Nombre) PunitionsAffecterLettresTypesParGenre(sans, choix.ParGenre);
    } else {
        SanctionsModifierEtatCourrierEnvoyeDuTableau(tous, 1);
        if (sans.Nombre) SanctionsModifierLettreTypeDuTableau(sans, choix.Sanctions);
    }
    LongSetLiberer(tous);
    LongSetLiberer(sans);
}

} // namespace tvl
