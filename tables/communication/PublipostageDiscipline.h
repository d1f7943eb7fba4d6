#pragma once
// The letters about punishments and sanctions at table level: the launch window's rows (per nature
// and template, the records without template on red "to choose" rows), the run's groups (one letter
// per pupil and template to use, a record without template taking the one chosen for its kind),
// the ways of each letter, and the marking: a group's records are marked "letter sent", and those
// without template given the one used, only when a letter of the group left.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/communication/TvlCourrierEnvoye.h"

namespace tvl {

enum class GenrePublipostageDiscipline : uint8_t { Punitions, Sanctions };

// The templates chosen in the window for the records that have none (record numbers, 0 none): one
// per punishment kind (0 exclusion from course, 1 detention, 2 community work, 3 extra homework,
// 4 other), one for the sanctions.
struct ChoixLettresDiscipline {
    uint32_t ParGenre[5] = {0, 0, 0, 0, 0};
    uint32_t Sanctions = 0;
};

// One row of the window.
struct LigneModeleCourrier {
    std::string Libelle;       // at most 40 characters; a heading row: a space and the nature's name
    std::string LibelleGenre;  // at most 30 characters, the template's kind
    uint32_t LettreType = 0;   // 0 on the rows to choose and the headings
    int32_t Nombre = 0;        // pupils who get a letter through the row; 0 on a heading
    uint32_t Nature = 0;       // punishments only
    uint8_t GenreNature = 0;
    bool EstTitre = false;
};

// The rows in display order (nature, template, label), each nature headed by its row; the sanctions
// without nature nor heading. A template that no longer exists counts as none.
std::vector<LigneModeleCourrier> ConstruireLignesModeleCourrier(GenrePublipostageDiscipline genre, const std::vector<uint32_t>& enregistrements);
// The label of the rows to choose.
std::string LibelleModeleAChoisir();
// The letter categories offered for a row to choose (bit n: category n): the sanctions' for
// sanctions, for punishments the recap's and the nature kind's.
uint32_t CategoriesChoixDiscipline(GenrePublipostageDiscipline genre, uint8_t genreNature);
// The template chosen for the row to choose at `indice` (0: the choice taken back): kept in `choix`
// for its kind, and every row to choose of that kind shows it. False on a row that is no row to
// choose.
bool ChoisirModeleLigne(GenrePublipostageDiscipline genre, std::vector<LigneModeleCourrier>& lignes, size_t indice, uint32_t lettreType,
                        ChoixLettresDiscipline& choix);
// Some row shows a template: there is something to preview, print or mail.
bool UneLigneAvecModele(const std::vector<LigneModeleCourrier>& lignes);

// One letter of the run: the pupil, the template to use, the records it speaks of (in record order)
// and, among them, those without template; the punishments also by kind.
struct GroupeCourrierDiscipline {
    uint32_t Eleve = 0;
    uint32_t LettreType = 0;
    std::vector<uint32_t> Enregistrements, SansModele;
    std::vector<uint32_t> ParGenre[5];
};

// The template to use for one record: its own, else the one chosen for its kind; 0 none.
uint32_t LettreTypeAPubliposter(GenrePublipostageDiscipline genre, uint32_t enregistrement, const ChoixLettresDiscipline& choix);
// The groups in the order of their first record. A record with no template to use is in none, or,
// with `sansModele`, in its pupil's group of template 0, which the run names without a letter.
std::vector<GroupeCourrierDiscipline> GrouperCourriersDiscipline(GenrePublipostageDiscipline genre, const std::vector<uint32_t>& enregistrements,
                                                               const ChoixLettresDiscipline& choix, bool sansModele = false);

// After the group's letters: when one of them left (`parti`: printed, or accepted by the mail
// server) its records are marked "letter sent" and those without template take the one used;
// otherwise nothing changes.
void ConclureGroupeCourrierDiscipline(GenrePublipostageDiscipline genre, const GroupeCourrierDiscipline& groupe, const ChoixLettresDiscipline& choix,
                                     bool parti);

} // namespace tvl
