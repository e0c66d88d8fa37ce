#pragma once

struct AnswerCounters;
class QuestionTimer;
struct Services;

// How a practice takes the movie's verdict on an answer: the praise
// ("right_" + draw(6)) or the encouragement ("wrong_" + draw(wrongVoices))
// from Data\sound\bguse, the counters, and after a wrong answer the
// show-answer mark of the question timer. The caller starts the timer.
void TakeAnswer(const Services &services, bool right, AnswerCounters &counters, QuestionTimer &timer,
                int wrongVoices = 5);

// Praise for a right answer: one of the voices right_0 … right_5 of
// Data\sound\bguse, drawn at random.
void Praise(const Services &services);
