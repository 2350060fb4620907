#include "KInput.h"

// Row i holds identifier i; lookups index the table, they never search it.
const KeyStroke KeyboardLayout[kKeyCount] = {
    {K_VK_LEFT, 0x25},     {K_VK_UP, 0x26},       {K_VK_DOWN, 0x28},      {K_VK_RIGHT, 0x27},
    {K_VK_SPACE, 0x20},    {K_VK_L_SHIFT, 0xA0},  {K_VK_R_SHIFT, 0xA1},   {K_VK_RETURN, 0x0D},
    {K_VK_R_CONTROL, 0xA3}, {K_VK_L_CONTROL, 0xA2}, {K_VK_F1, 0x70},      {K_VK_F2, 0x71},
    {K_VK_F3, 0x72},       {K_VK_F4, 0x73},       {K_VK_F5, 0x74},        {K_VK_F6, 0x75},
    {K_VK_F7, 0x76},       {K_VK_F8, 0x77},       {K_VK_F9, 0x78},        {K_VK_F10, 0x79},
    {K_VK_F11, 0x7A},      {K_VK_F12, 0x7B},      {K_VK_BACK, 0x08},      {K_VK_TAB, 0x09},
    {K_VK_ESCAPE, 0x1B},   {K_VK_A, 0x41},        {K_VK_B, 0x42},         {K_VK_C, 0x43},
    {K_VK_D, 0x44},        {K_VK_E, 0x45},        {K_VK_F, 0x46},         {K_VK_G, 0x47},
    {K_VK_H, 0x48},        {K_VK_I, 0x49},        {K_VK_J, 0x4A},         {K_VK_K, 0x4B},
    {K_VK_L, 0x4C},        {K_VK_M, 0x4D},        {K_VK_N, 0x4E},         {K_VK_O, 0x4F},
    {K_VK_P, 0x50},        {K_VK_Q, 0x51},        {K_VK_R, 0x52},         {K_VK_S, 0x53},
    {K_VK_T, 0x54},        {K_VK_U, 0x55},        {K_VK_V, 0x56},         {K_VK_W, 0x57},
    {K_VK_X, 0x58},        {K_VK_Y, 0x59},        {K_VK_Z, 0x5A},         {K_VK_0, 0x30},
    {K_VK_1, 0x31},        {K_VK_2, 0x32},        {K_VK_3, 0x33},         {K_VK_4, 0x34},
    {K_VK_5, 0x35},        {K_VK_6, 0x36},        {K_VK_7, 0x37},         {K_VK_8, 0x38},
    {K_VK_9, 0x39},        {K_VK_NUM0, 0x60},     {K_VK_NUM1, 0x61},      {K_VK_NUM2, 0x62},
    {K_VK_NUM3, 0x63},     {K_VK_NUM4, 0x64},     {K_VK_NUM5, 0x65},      {K_VK_NUM6, 0x66},
    {K_VK_NUM7, 0x67},     {K_VK_NUM8, 0x68},     {K_VK_NUM9, 0x69},      {K_VK_MULTIPLY, 0x6A},
    {K_VK_ADD, 0x6B},      {K_VK_SUBTRACT, 0x6D}, {K_VK_DECIMAL, 0x6E},   {K_VK_DIVIDE, 0x6F},
    {K_VK_CLEAR, 0x0C},    {K_VK_MENU, 0x12},     {K_VK_LWIN, 0x5B},      {K_VK_RWIN, 0x5C},
    {K_VK_NUMLOCK, 0x90},  {K_VK_SCROLL, 0x91},   {K_VK_OEM_1, 0xBA},     {K_VK_OEM_PLUS, 0xBB},
    {K_VK_OEM_COMMA, 0xBC}, {K_VK_OEM_MINUS, 0xBD}, {K_VK_OEM_PERIOD, 0xBE}, {K_VK_OEM_2, 0xBF},
    {K_VK_OEM_3, 0xC0},    {K_VK_OEM_4, 0xDB},    {K_VK_OEM_5, 0xDC},     {K_VK_OEM_6, 0xDD},
    {K_VK_OEM_7, 0xDE},
};
