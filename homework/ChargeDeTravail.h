#pragma once
// The workload of a class: every work set in the notebook for a course of the class or of a group
// holding pupils of the class and due within the period asked, by due day, then subject, then the
// day it was given, with the teachers who gave it. The rows are values built for each request: the
// screen keeps its own, the workload printout builds its own for each class it prints.
//
// The works are reached through their due-date index and kept when their entry's course is one of
// the class's courses of the year; the rows are those of a walk of every course of the year with
// its entries and their works (LignesChargeDeTravailParCours, kept to check the former against).
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// One work of a content row, in the row's works to learn or works to do (in the order the works
// came).
struct TravailCharge {
    uint32_t Travail = 0;
    std::vector<uint32_t> Documents; // all the work's documents, files and links, in link order
    int32_t Lignes = 0;              // the largest of text lines, files, links
    int32_t LignesTexte = 0;
    int32_t Fichiers = 0;
    int32_t Sites = 0;
};

struct LigneChargeDeTravail {
    double Echeance = 0;
    double DateDonne = 0;                // the day of the occurrence that gave the work; 0 in a day header
    uint32_t Matiere = 0;                // 0 in a day header
    std::vector<uint32_t> Professeurs;   // given headers: the teachers, each once, ascending
    std::vector<TravailCharge> AApprendre; // content rows: works of genre 1
    std::vector<TravailCharge> AFaire;     // content rows: works of any other genre
    int32_t Lignes = 0;                  // 1 in headers; learn lines + do lines in content rows
    int32_t LignesApprendre = 0;
    int32_t LignesFaire = 0;
    uint8_t EnteteDonne = 0;             // 1 in a given header
    uint32_t PlaceEcheance = 0;          // first place of the due day
    uint8_t EnteteJour = 0;              // 1 in a day header
};

// The widths the works' lines are counted at, the description column and its genre headings, and
// the font size.
struct MesuresChargeDeTravail {
    int LargeurDescription = 625;
    int LargeurEntete = 80;
    int Police = 8;
};

// What the rows are built for: the class (0 none), the due days from Debut's day to Fin's, and the
// widths of the list that shows them.
struct DemandeChargeDeTravail {
    uint32_t Classe = 0;
    double Debut = 0, Fin = 0;
    MesuresChargeDeTravail Mesures;
};

// The rows in display order (due place, subject, given date, a given header before its content
// row; a day's header first).
std::vector<LigneChargeDeTravail> LignesChargeDeTravail(const DemandeChargeDeTravail& demande);
std::vector<LigneChargeDeTravail> LignesChargeDeTravailParCours(const DemandeChargeDeTravail& demande);

// A row's texts.
std::string TitreJourCharge(const LigneChargeDeTravail& l);
// The day's title on a day header, else the one given.
std::string TitreLigneCharge(const LigneChargeDeTravail& l, const std::string& precedent);
std::string MatiereLigneCharge(const LigneChargeDeTravail& l);
std::string DonneLeLigneCharge(const LigneChargeDeTravail& l);
std::string ProfesseursLigneCharge(const LigneChargeDeTravail& l);
void AjouterGenreAApprendreCharge(std::string& texte);
void AjouterGenreAFaireCharge(std::string& texte);

void InitialiserChargeDeTravail();
void FinaliserChargeDeTravail();

} // namespace tvl
