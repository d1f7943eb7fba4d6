#pragma once
// The main window's rules that need no window: the size classes of the work area and the tables
// indexed by them, the backup timer's intervals, the list of recent bases and the reading of the
// command line. Kept apart so that every rule is one function of its inputs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/EtatFenetre.h"

namespace tvl {

// --- Size classes. A class counts the thresholds that the size reaches, from 1 to 6; a size
// below the first threshold still gets class 1. Classes 7 to 10 of the tables by class are never
// reached from the window's size.
inline constexpr std::array<int, 6> kSeuilsLargeur = {1, 580, 700, 900, 1100, 1300};
inline constexpr std::array<int, 6> kSeuilsHauteur = {200, 385, 450, 510, 670, 800};
// The rows of the work area that are no part of the height counted (title band, buttons).
inline constexpr int kHauteurBandeau = 32;
int ClasseTaille(int taille, const std::array<int, 6>& seuils);
int ClasseLargeur(int largeurClient);
// The height less the tool bar rows and the band.
int ClasseHauteur(int hauteurClient, int hauteurBarres);

// The tables indexed by the classes are the screens' (controls/EtatFenetre.h).

// --- The backup timer: twelve choices of five minutes to one hour.
inline constexpr int kNombreIntervallesSauvegarde = 12;
inline constexpr int kIntervalleSauvegardeParDefaut = 2;
// (index + 1) x 5 minutes, in milliseconds; an index out of range gives the default's.
int IntervalleSauvegardeMs(int index);
// "05 minutes" ... "55 minutes", "1 heure", from the two unit words.
std::vector<std::string> TextesIntervallesSauvegarde(const std::string& minutes, const std::string& heure);

// --- Recent bases: the newest first, each path once, at most kNombreBasesRecentes.
inline constexpr size_t kNombreBasesRecentes = 8;
void AjouterBaseRecente(std::vector<std::string>& liste, const std::string& chemin);

// --- The command line. On this system an absolute path begins with "/", so options are known by
// name; every other parameter belongs to the base's path.
struct TLigneDeCommande {
    bool Consultation = false;
    std::string Capture;             // the PNG the main window goes into once idle, then the end
    std::vector<std::string> Base;   // in order, to be joined by the base opening
};
TLigneDeCommande AnalyserLigneDeCommande(const std::vector<std::string>& parametres);

} // namespace tvl
