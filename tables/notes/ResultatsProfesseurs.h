#pragma once
// The averages table of the results by teacher: its columns are reference subjects (by level when
// several teachers are compared), its rows the classes of one teacher or the teachers themselves,
// each with its average and its average in every column. The figures are the marks model's class
// averages restricted to the teacher. A work table of the record store, never saved, on the current
// state.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"
#include "tables/notes/TableauResultats.h"

namespace tvl {

struct TLigneResultatsProfesseurs {
    ShortString<20> Libelle;
    uint8_t Remplissage[3];
    uint32_t Ressource; // the class or the teacher
    int32_t CleTri;
    TNote Moyenne;
    uint16_t Remplissage2;
};
static_assert(sizeof(TLigneResultatsProfesseurs) == 36 && offsetof(TLigneResultatsProfesseurs, Ressource) == 24);

struct TEtatResultatsProfesseurs {
    TNote MoyenneGenerale = 0;
    TEtatTableauResultats Colonnes = [] {
        TEtatTableauResultats c;
        c.SousServices = true;
        return c;
    }();
    TTableStockage* Lignes = nullptr;
    uint32_t ColonneTri = 0;
    uint32_t Professeur = 0;
    bool UnProfesseur = true;
    // each row's average in every column, in the columns' index 1 order, by record number less one
    std::vector<TListeNotes> MoyennesColonnes;
};

// Set by the owner, together with EtatTableauResultatsCourant (its Colonnes), while it uses it.
extern TEtatResultatsProfesseurs* EtatResultatsProfesseursCourant;

// Index 1 pairs the label with the resource: two teachers or classes of one name are two rows.
constexpr uint32_t kIndexProfesseursLibelle = 1;
constexpr uint32_t kIndexProfesseursTri = 2;

// The sort columns: names, the rows' averages, then the columns table's from the third on.
enum : uint32_t { kTriProfesseursNoms = 0, kTriProfesseursMoyenne = 1, kTriProfesseursPremiereColonne = 2 };

// Builds the columns and rows for the teachers selected and computes them; the wait window unless
// quiet. No teacher: everything freed.
void ResultatsProfesseursConstruire(const std::vector<uint32_t>& professeurs, bool silencieux);
void ResultatsProfesseursLiberer();
void ResultatsProfesseursCreer();
// A row for the current class (classes table); False when the table refuses it.
bool AjouterLigneClasseProfesseur();
// A row for the current teacher (teachers table).
bool AjouterLigneProfesseur();
void ResultatsProfesseursCalculer();
void ResultatsProfesseursCalculerClesTri();
// The text of the current row's average in that column (from 1).
std::string MoyenneColonneProfesseurEnTexte(uint32_t colonne, const TEtatResultatsProfesseurs& etat);

// The current state's rows in an index's order, with their column averages.
struct LigneProfesseursLue {
    TLigneResultatsProfesseurs Ligne;
    TListeNotes MoyennesColonnes;
};
std::vector<LigneProfesseursLue> LignesResultatsProfesseurs(uint32_t index);

// A table as values, for a printout: each column's reference subject (name and colour), its level
// (0 none) and its average over the rows; the rows in the sort index's order.
struct ColonneResultatsProfesseursLue {
    std::string Matiere;
    uint32_t Couleur = 0x00FFFFFF;
    bool AvecNiveau = false;
    std::string Niveau;
    TNote Moyenne = kNoteSansValeur;
};
struct RangResultatsProfesseursLu {
    std::string Nom;
    TNote Moyenne = kNoteSansValeur;
    std::vector<TNote> Valeurs; // one per column, in the columns' order
};
struct TableauResultatsProfesseursLu {
    std::string Professeur; // one teacher's rows: his name with civility, name and initial
    std::vector<ColonneResultatsProfesseursLue> Colonnes;
    std::vector<RangResultatsProfesseursLu> Rangs;
};
// The current state's table; empty without one.
TableauResultatsProfesseursLu LireTableauResultatsProfesseurs();
// The table of these teachers, built quietly on a state of its own: the current state stays as it is,
// and so do the cursors of the tables read. Its rows in name order.
TableauResultatsProfesseursLu CalculerTableauResultatsProfesseurs(const std::vector<uint32_t>& professeurs);
// Teachers in the name index's order (name, first name): those given, the extracted ones (in the
// extraction index's order, the default teacher left out), or all of them but the default teacher.
std::vector<uint32_t> ProfesseursDansLOrdreDesNoms(std::vector<uint32_t> professeurs);
std::vector<uint32_t> ProfesseursExtraitsDansLOrdre();
std::vector<uint32_t> TousProfesseursDansLOrdreDesNoms();

} // namespace tvl
